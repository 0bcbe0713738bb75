#pragma once
// Bad input echoed in an error or log line (an argument, a script line, a stored text) is quoted
// through here, so that a megabyte of it makes one short line: at most QUOTE_LIMIT characters,
// cut on a character boundary and marked with its full length, control characters shown as '?'.
//
//   QuoteInput("1e300")                   -> '1e300'
//   QuoteInput(std::string(1 << 20, 'x')) -> 'xx...x'... (1048576 bytes), 80 x between the quotes

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t QUOTE_LIMIT = 80;

std::string QuoteInput(std::string_view text);

}  // namespace engine
