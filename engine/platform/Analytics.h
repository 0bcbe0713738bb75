#pragma once
// The analytics client: design events are kept in memory and appended, one line each with the
// local time, to logs/analytics.log in the data folder. Nothing leaves the machine.

#include <string>
#include <string_view>
#include <vector>

namespace engine::Analytics {

void Initialize();
bool IsInitialized();
// Sends (records) a design event; before Initialize it is still recorded.
void DesignEvent(std::string_view name);
const std::vector<std::string>& Events();
void Reset();

}  // namespace engine::Analytics
