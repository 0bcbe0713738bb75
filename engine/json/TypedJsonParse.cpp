#include "engine/json/TypedJsonParse.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

// The power of ten of a JSON number's leading digit ("-0.05e3" is 1); 0 for zero.
int64_t DecimalMagnitude(std::string_view number) {
    size_t i = number.starts_with('-') ? 1 : 0;
    int64_t magnitude = 0;
    bool seen = false;  // a nonzero digit
    bool fraction = false;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            fraction = true;
        } else if (!seen && number[i] != '0') {
            seen = true;
            magnitude = fraction ? magnitude - 1 : 0;
        } else if (seen && !fraction) {
            ++magnitude;
        } else if (!seen && fraction) {
            --magnitude;
        }
    }
    if (!seen) return 0;
    int64_t exponent = 0;
    if (i < number.size()) {
        size_t e = i + 1;
        const bool negative = e < number.size() && number[e] == '-';
        if (e < number.size() && (number[e] == '-' || number[e] == '+')) ++e;
        // Saturates: an exponent of a thousand digits is as far beyond range as one of five.
        for (; e < number.size(); ++e)
            exponent = std::min<int64_t>(exponent * 10 + (number[e] - '0'), 1 << 30);
        if (negative) exponent = -exponent;
    }
    return magnitude + exponent;
}

// The text with each number beyond float range spelt as the writer spells an infinite value,
// which the field readers report as damage. Text inside strings is left alone.
std::string SpellOverflowsAsInfinity(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            const size_t start = i++;
            while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
            i = std::min(i + 1, text.size());
            out.append(text.substr(start, i - start));
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            out += c;
            ++i;
            continue;
        }
        const size_t end = text.find_first_not_of("+-.0123456789eE", i);
        const std::string_view number =
            text.substr(i, end == std::string_view::npos ? text.size() - i : end - i);
        i += number.size();
        float value = 0.0f;
        const auto [last, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Too small for a float reads as zero, as the parser has it; too large is the damage.
        const bool overflow = ec == std::errc::result_out_of_range && last == number.data() + number.size() &&
                              DecimalMagnitude(number) >= 0;
        if (overflow)
            out += number.starts_with('-') ? "\"-Infinity\"" : "\"Infinity\"";
        else
            out.append(number);
    }
    return out;
}

}  // namespace

bool ParseTypedJson(std::string_view text, TypedJsonValue& out) {
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return false;
    try {
        try {
            out = TypedJsonValue::parse(text);
        } catch (const nlohmann::json::out_of_range&) {
            // A number beyond float range stops the parser; it is damage to its field alone.
            out = TypedJsonValue::parse(SpellOverflowsAsInfinity(text));
        }
    } catch (const nlohmann::json::exception& e) {
        throw TypedJsonError(std::string("not valid JSON: ") + e.what());
    }
    if (out.is_null()) return false;
    if (!out.is_object()) throw TypedJsonError("the file does not hold an object");
    return true;
}

}  // namespace engine
