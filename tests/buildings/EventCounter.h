#pragma once
// Counts the events of one class dispatched while it lives; its listener goes with it, so a test
// that stops early leaves none behind pointing at it.

#include "game/core/EventService.h"

namespace testsupport {

template <class Event>
class EventCounter {
public:
    EventCounter() { TRUV::EventService::AddListener(Callback()); }
    ~EventCounter() { TRUV::EventService::RemoveListener(Callback()); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return m_count; }

private:
    void OnEvent(Event&) { ++m_count; }
    TRUV::EventCallback<Event> Callback() {
        return TRUV::EventCallback<Event>::template Of<&EventCounter::OnEvent>(this);
    }

    int m_count = 0;
};

}  // namespace testsupport
