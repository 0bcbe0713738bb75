#pragma once
// Colours written as text in content and rich text: "#RRGGBB" or "#RRGGBBAA".

#include "engine/scene/MathTypes.h"

#include <optional>
#include <string_view>

namespace engine {

// The colour of "#RRGGBB" / "#RRGGBBAA" (components 0..1), or nothing when the text is not one.
std::optional<Vec4> ParseHexColour(std::string_view text);

}  // namespace engine
