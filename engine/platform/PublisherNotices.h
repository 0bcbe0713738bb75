#pragma once
// The publisher's notices: its initialised state and notice, and the gameplay-started notice.
// Locally the publisher is ready at once unless a test says otherwise; notices are recorded.

#include <functional>

namespace engine::PublisherNotices {

bool IsInitialized();
// Calls `listener` once, when the publisher reports itself initialised.
void OnInitialized(std::function<void()> listener);
void GameplayStarted();
int GameplayStartedCount();

// Tests: start not ready, then raise the notice.
void SetInitialized(bool initialized);
void RaiseInitialized();
void Reset();

}  // namespace engine::PublisherNotices
