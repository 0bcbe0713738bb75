#pragma once
// Key names as SDL names them. Every name is brought to SDL's own spelling ("w" -> "W",
// "left shift" -> "Left Shift"), so the window's names and the script's meet.

#include <string>
#include <string_view>

namespace engine {

// SDL's spelling of the key, or empty when SDL knows no key of that name.
std::string CanonicalKeyName(std::string_view name);

}  // namespace engine
