/*
 * Turns plain values into HUD text and picks the leading resource, keeping no state of its own.
 */
#include "game/ui/HudFormat.h"

#include <cstdio>

namespace TRUV {

std::string TemperatureText(int campFireLevel) {
    return std::to_string(-72 + 14 * campFireLevel) + "\u00B0C";
}

void ClockTime::Advance() {
    minute += 1;
    // From 23:59 minute reaches 60, so hour becomes 24 and the check below wraps it.
    if (minute % 60 == 0) {
        hour += 1;
        minute = 0;
    }
    if (hour % 24 == 0) hour = 0;
}

std::string ClockTime::Text() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

HudResource LargestResource(const std::array<float, 4>& amounts) {
    size_t best = 0;
    for (size_t i = 1; i < amounts.size(); ++i)
        if (amounts[i] > amounts[best]) best = i;
    return static_cast<HudResource>(best);
}

}  // namespace TRUV
