/*
 * Keeps the slot's source in a shared core that a SlotRun points to only weakly, so a run can tell
 * whether its slot still exists before clearing it.
 */
#include "engine/time/CancelSlot.h"

namespace engine {

CancelSlot::CancelSlot() : m_core(std::make_shared<Core>()) {}

CancelSlot::CancelSlot(const Object& owner) : CancelSlot() {
    m_core->owner = &owner;
}

CancelSlot::~CancelSlot() {
    Cancel();
}

CancellationSource CancelSlot::MakeSource() const {
    // The owner is read only here, while the slot (a field of the owner) is alive.
    return m_core->owner ? CancellationSource(*m_core->owner) : CancellationSource();
}

CancelToken CancelSlot::Begin() {
    m_core->source = MakeSource();
    return m_core->source->Token();
}

CancelToken CancelSlot::Restart() {
    Cancel();
    return Begin();
}

SlotRun CancelSlot::TryBegin() {
    if (IsSet()) return SlotRun();
    Begin();
    return SlotRun(m_core, *m_core->source);
}

void CancelSlot::Cancel() {
    if (m_core->source) m_core->source->Cancel();
}

CancelToken CancelSlot::Token() const {
    return m_core->source ? m_core->source->Token() : CancelToken();
}

SlotRun& SlotRun::operator=(SlotRun&& other) noexcept {
    if (this != &other) {
        Finish();
        m_core = std::move(other.m_core);
        m_source = std::move(other.m_source);
        // A moved-from optional still holds a value, so without this reset the other run would
        // still read as started.
        other.m_source.reset();
    }
    return *this;
}

void SlotRun::Finish() {
    if (!m_source) return;
    // Begin or Restart may have stored a newer source meanwhile; an older run must leave that mark
    // alone.
    if (auto core = m_core.lock())
        if (core->source && *core->source == *m_source) core->source.reset();
    m_source.reset();
    m_core.reset();
}

}  // namespace engine
