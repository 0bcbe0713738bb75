#pragma once
// Number text for the save files: the shortest text that reads back to the same value.

#include <string>

namespace engine {

// Shortest round-trip text in the invariant form, with ".0" added when the text has neither a
// point nor an exponent. Up to 7 significant digits the fixed form is used while the decimal
// exponent is in [-4, 7), with 8 or 9 digits while it is in [-4, 9); otherwise the exponent form
// "d.dddE+XX" (at least two exponent digits). 0 -> "0.0", 100000 -> "100000.0", 1e7 -> "1E+07".
// Non-finite values give "NaN", "Infinity" and "-Infinity".
std::string FormatFloat(float value);
// The same rule for doubles, with thresholds 15 and 17.
std::string FormatDouble(double value);

}  // namespace engine
