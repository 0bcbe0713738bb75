#include "engine/platform/Analytics.h"

#include "engine/platform/AppData.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PendingWrites.h"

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
    GetState().events.emplace_back(name);
    // An append-only log: losing its tail in a crash costs nothing of the player's. A disk that
    // refuses keeps the lines, stamped with their own time, for when it works again.
    PendingWrites::Append(AppData::LogsFolder() / "analytics.log",
                          Clock::FormatLocal(Clock::Now()) + '\t' + std::string(name) + '\n');
}

const std::vector<std::string>& Events() {
    return GetState().events;
}

void Reset() {
    // Clears the events and the initialized flag; the log file stays.
    GetState() = State{};
}

}  // namespace engine::Analytics
