/*
 * Makes and flags the state that a source shares with its tokens.
 */
#include "engine/time/CancellationSource.h"

#include "engine/scene/Object.h"

namespace engine {

void CancelToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationSource::CancellationSource() : m_state(std::make_shared<detail::CancelState>()) {}

CancellationSource::CancellationSource(const Object& owner) : CancellationSource() {
    // Shares the owner's life flag, so tokens can check it after the owner is gone.
    m_state->owner = owner.LifeOf();
}

void CancellationSource::Cancel() {
    m_state->cancelled = true;
}

}  // namespace engine
