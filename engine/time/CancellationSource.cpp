#include "engine/time/CancellationSource.h"

#include "engine/scene/Object.h"

namespace engine {

namespace {
bool Requested(const detail::CancelState& state) {
    return state.cancelled || (state.owner && !state.owner->alive);
}
}  // namespace

bool CancelToken::IsCancellationRequested() const {
    return m_state && Requested(*m_state);
}

void CancelToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationSource::CancellationSource() : m_state(std::make_shared<detail::CancelState>()) {}

CancellationSource::CancellationSource(const Object& owner) : CancellationSource() {
    m_state->owner = owner.LifeOf();
}

void CancellationSource::Cancel() {
    m_state->cancelled = true;
}

bool CancellationSource::IsCancellationRequested() const {
    return Requested(*m_state);
}

}  // namespace engine
