/*
 * Turns a count of seconds into clock text by integer division.
 */
#include "game/core/DurationText.h"

#include <cstdio>

namespace TRUV {

std::string FormatDuration(int totalSeconds) {
    const int s = totalSeconds < 0 ? 0 : totalSeconds;
    char text[32];
    // 3725 gives 3725 / 3600 = 1, then 125 / 60 = 2, then 5.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

}  // namespace TRUV
