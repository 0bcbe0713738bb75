#include "engine/input/KeyNames.h"

#include <SDL_keyboard.h>

#include <cctype>

namespace engine {

std::string CanonicalKeyName(std::string_view name) {
    if (name.empty()) return {};
    const std::string text(name);
    // Scancode names are a fixed table: no SDL start-up needed, unlike the keyboard layout.
    const SDL_Scancode scancode = SDL_GetScancodeFromName(text.c_str());
    if (scancode != SDL_SCANCODE_UNKNOWN) return SDL_GetScancodeName(scancode);
    // A printable character SDL names by itself ("!", "/"), as SDL writes letters: upper case.
    if (text.size() == 1 && std::isgraph(static_cast<unsigned char>(text[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    return {};
}

}  // namespace engine
