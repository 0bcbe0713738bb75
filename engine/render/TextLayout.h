#pragma once
// Lays a label's styled runs out in its box: words wrap at the box's width, lines break at
// newlines, each line is aligned on its own and the block as a whole; a line is as tall as its
// largest text. The result is quads in the label's local units (y up), ready for the batcher.

#include "engine/ui/Box2.h"
#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace engine::render {

class FontAtlas;

struct PlacedGlyph {
    Vec2 min{0.0f};
    Vec2 max{0.0f};
    Vec2 uvMin{0.0f};
    Vec2 uvMax{0.0f};
    Vec4 color{1.0f};
    // Horizontal lean per unit of height above `baseline` (italic).
    float shear = 0.0f;
    float baseline = 0.0f;
    // An inline sprite's content path instead of a glyph (uvs then span the whole picture).
    std::string sprite;
};

// Appends the label's glyphs for `box` to `out`.
void LayOutText(const std::vector<TextRun>& runs, TextAlign align, TextVAlign valign, const Box2& box,
                const FontAtlas& font, std::vector<PlacedGlyph>& out);

}  // namespace engine::render
