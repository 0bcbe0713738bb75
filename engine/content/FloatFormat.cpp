/*
 * Turns floating-point values into text by taking the library's shortest scientific form apart and
 * laying the digits out again. FormatFloat and FormatDouble share one routine and differ only in
 * the two precisions they pass. The digits are never rounded again, which is what keeps the round
 * trip exact.
 */
#include "engine/content/FloatFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

// Shortest digits and decimal exponent of a finite value, from the library's round-trip form.
template <class F>
std::string FormatShortest(F value, int shortPrecision, int longPrecision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(result.ptr - buf));
    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // from_chars accepts a leading minus but not a plus, so the plus is removed first.
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    if (digits == "0") exponent = 0;

    const int n = static_cast<int>(digits.size());
    // The digit count picks the limit for fixed form: 16777216 has 8 digits, so exponent 7 is
    // below 9 and it stays fixed, while 1e7 has one digit and 7 is not below 7.
    const int precision = n <= shortPrecision ? shortPrecision : longPrecision;
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            // 100000 arrives as digit "1" with exponent 5, so whole is 6 and five zeros are added
            // before ".0".
            const int whole = exponent + 1;
            if (n <= whole) {
                out += digits;
                out.append(static_cast<size_t>(whole - n), '0');
                out += ".0";
            } else {
                out += digits.substr(0, static_cast<size_t>(whole));
                out += '.';
                out += digits.substr(static_cast<size_t>(whole));
            }
        } else {
            out += "0.";
            // 0.00015 has digits "15" and exponent -4, so three zeros follow the point.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }
    out += digits.substr(0, 1);
    if (n > 1) {
        out += '.';
        out += digits.substr(1);
    }
    char expBuf[16];
    std::snprintf(expBuf, sizeof(expBuf), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += expBuf;
    return out;
}

}  // namespace

std::string FormatFloat(float value) {
    return FormatShortest(value, 7, 9);
}
std::string FormatDouble(double value) {
    return FormatShortest(value, 15, 17);
}

}  // namespace engine
