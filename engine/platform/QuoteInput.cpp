/*
 * Copies text between quotes one UTF-8 character at a time until the text or the limit runs out.
 */
#include "engine/platform/QuoteInput.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string QuoteInput(std::string_view text) {
    std::string out = "'";
    size_t characters = 0;
    size_t i = 0;
    while (i < text.size() && characters < QUOTE_LIMIT) {
        // Unsigned, or bytes from 0x80 up could compare as negative and turn into '?'.
        const auto c = static_cast<unsigned char>(text[i]);
        // A character is its lead byte and the continuation bytes after it.
        size_t end = i + 1;
        while (end < text.size() && IsContinuation(static_cast<unsigned char>(text[end]))) ++end;
        if (c < 0x20 || c == 0x7F)
            out += '?';
        else
            out.append(text.substr(i, end - i));
        ++characters;
        i = end;
    }
    out += '\'';
    // Bytes are left only when the limit stopped the loop: 80 letters stay unmarked, 81 add "...
    // (81 bytes)".
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace engine
