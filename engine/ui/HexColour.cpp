/*
 * Turns hex colour text into a vector by reading two digits per channel after the hash; text of
 * another form gives nullopt.
 */
#include "engine/ui/HexColour.h"

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Vec4> ParseHexColour(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and stays so for the six-digit form: "#FF8000" gives (1, 0.502, 0, 1).
    Vec4 colour(1.0f);
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        colour[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return colour;
}

}  // namespace engine
