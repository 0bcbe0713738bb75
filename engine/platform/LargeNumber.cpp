#include "engine/platform/LargeNumber.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

std::string Suffix(int divisions) {
    static constexpr std::string_view NAMED[] = {"", "K", "M", "B", "T"};
    if (divisions < 5) return std::string(NAMED[divisions]);
    const int index = divisions - 5;  // "aa" is the fifth thousand-power
    std::string s;
    s += static_cast<char>('a' + (index / 26) % 26);
    s += static_cast<char>('a' + index % 26);
    return s;
}

}  // namespace

std::string FormatPlainNumber(double value) {
    if (value == 0.0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

std::string FormatLargeNumber(double value) {
    if (!std::isfinite(value)) return "0";
    // Appended rather than prefixed: GCC 12 takes an insert at the front for an overlapping copy.
    if (value < 0.0) return std::string("-").append(FormatLargeNumber(-value));
    if (value < 0.01) return "0";
    if (value < 1000.0) return FormatPlainNumber(value);

    // At 1000 and above the three significant digits all lie in the whole part, so the cut is
    // done on whole digits and never suffers from binary fractions (1050 / 1000 is not 1.05).
    std::string digits;
    if (value < 1e18) {
        digits = std::to_string(static_cast<unsigned long long>(value));
    } else {
        char buffer[400];
        auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, std::floor(value), std::chars_format::fixed);
        digits = ec == std::errc() ? std::string(buffer, end) : "0";
    }
    const int count = static_cast<int>(digits.size());
    const int divisions = (count - 1) / 3;
    const int wholeDigits = count - divisions * 3;
    std::string text = digits.substr(0, static_cast<size_t>(wholeDigits));
    const std::string fraction =
        digits.substr(static_cast<size_t>(wholeDigits), static_cast<size_t>(3 - wholeDigits));
    if (fraction.find_first_not_of('0') != std::string::npos) text += "." + fraction;
    return text + Suffix(divisions);
}

}  // namespace engine
