/*
 * Keeps the ready flag, a start counter and the waiting listeners in one shared State, which Reset
 * replaces with a fresh one. SetInitialized changes only the flag; RaiseInitialized also runs the
 * listeners.
 */
#include "engine/platform/PublisherNotices.h"

#include <vector>

namespace engine::PublisherNotices {

namespace {
struct State {
    bool initialized = true;
    int gameplayStarted = 0;
    std::vector<std::function<void()>> listeners;
};
State& GetState() {
    static State state;
    return state;
}
}  // namespace

bool IsInitialized() {
    return GetState().initialized;
}

void OnInitialized(std::function<void()> listener) {
    GetState().listeners.push_back(std::move(listener));
}

void GameplayStarted() {
    ++GetState().gameplayStarted;
}

int GameplayStartedCount() {
    return GetState().gameplayStarted;
}

void SetInitialized(bool initialized) {
    GetState().initialized = initialized;
}

void RaiseInitialized() {
    State& s = GetState();
    s.initialized = true;
    std::vector<std::function<void()>> listeners;
    // Emptying the shared list first makes each listener run once and lets a listener register
    // another without disturbing this loop.
    listeners.swap(s.listeners);
    for (auto& l : listeners) l();
}

void Reset() {
    GetState() = State{};
}

}  // namespace engine::PublisherNotices
