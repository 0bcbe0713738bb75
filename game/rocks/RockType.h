#pragma once
// Which template set a rock cluster draws from, and the content folder each set lives in.

#include <cstdint>
#include <string_view>

namespace TRUV {

enum class ERockType : int32_t {
    CUBIC = 0,  // "Meshes/Type01"
    SHARP = 1,  // "Meshes/Type02"
};

inline constexpr std::string_view ROCK_FOLDER_CUBIC = "Meshes/Type01";
inline constexpr std::string_view ROCK_FOLDER_SHARP = "Meshes/Type02";

}  // namespace TRUV
