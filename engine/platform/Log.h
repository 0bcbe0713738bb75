#pragma once
// The debug log: one line per message (information on stdout, errors on stderr), kept in memory
// too so tests can read it.

#include <string>
#include <string_view>
#include <vector>

namespace engine::Log {

void Info(std::string_view message);
void Error(std::string_view message);
// Everything logged since the last Clear (tests).
const std::vector<std::string>& Lines();
void Clear();
// Silences stderr (the lines are still kept).
void SetQuiet(bool quiet);

}  // namespace engine::Log
