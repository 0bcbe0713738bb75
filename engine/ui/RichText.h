#pragma once
// The rich-text subset of labels, parsed into styled runs for drawing:
//   <color=#RRGGBB[AA]> or <color=red> ... </color>, <b> ... </b>, <i> ... </i>,
//   <size=40> / <size=150%> ... </size>, <sprite=N>, <sprite name="icon"> (an inline sprite),
//   <br> (a line break).
// Tags nest; a tag that is not one of these, or is malformed, stays in the text as written.

#include "engine/scene/MathTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    Vec4 color{1.0f};
    float size = 36.0f;
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

// A stretch of text in one style, or one inline sprite (text empty).
struct TextRun {
    std::string text;
    TextStyle style;
    std::string spriteName;  // <sprite name="...">
    int spriteIndex = -1;    // <sprite=N>

    bool IsSprite() const { return !spriteName.empty() || spriteIndex >= 0; }
};

// Runs in reading order; adjacent text in the same style is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);
// The text without its tags (sprites dropped, <br> as a newline): what a reader sees.
std::string StripRichText(std::string_view text);

}  // namespace engine
