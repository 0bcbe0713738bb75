/*
 * Keeps design events in one shared state for the process and appends each to a log file, which is
 * opened anew per event.
 */
#include "engine/platform/Analytics.h"

#include "engine/platform/AppData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <fstream>

namespace engine::Analytics {

namespace {
struct State {
    bool initialized = false;
    std::vector<std::string> events;
};
State& GetState() {
    static State state;
    return state;
}
}  // namespace

void Initialize() {
    GetState().initialized = true;
}

bool IsInitialized() {
    return GetState().initialized;
}

void DesignEvent(std::string_view name) {
    // Recorded in memory first, so a failing log file loses nothing from Events().
    GetState().events.emplace_back(name);
    // An append-only log: losing its tail in a crash costs nothing of the player's.
    std::error_code ec;
    // The error is not checked here; a missing folder shows when the file fails to open.
    std::filesystem::create_directories(AppData::LogsFolder(), ec);
    std::ofstream out(AppData::LogsFolder() / "analytics.log", std::ios::app);
    if (out)
        out << Clock::FormatLocal(Clock::Now()) << '\t' << name << '\n';
    else
        Log::Error("analytics log cannot be written");
}

const std::vector<std::string>& Events() {
    return GetState().events;
}

void Reset() {
    // Clears the events and the initialized flag; the log file stays.
    GetState() = State{};
}

}  // namespace engine::Analytics
