#pragma once
// Durations as the game shows them: "{0:00}:{1:00}:{2:00}", hours, minutes and seconds, each at
// least two digits ("01:02:05", "100:00:00"). A negative duration reads as zero.

#include <string>

namespace TRUV {

std::string FormatDuration(int totalSeconds);

}  // namespace TRUV
