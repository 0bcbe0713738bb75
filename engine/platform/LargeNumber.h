#pragma once
// Alphabetic large-number notation for counters and prices: plain below 1000, else a coefficient
// cut (never rounded) to three significant digits and a suffix: 1050 "1.05K", 1500 "1.50K",
// 2000 "2K", 10500 "10.5K", 105000 "105K", 2500000 "2.50M". Past "T" come "aa", "ab", ...

#include <string>

namespace engine {

std::string FormatLargeNumber(double value);
// The shortest decimal text that reads back as the same double ("600", "12.5", "0.25").
std::string FormatPlainNumber(double value);

}  // namespace engine
