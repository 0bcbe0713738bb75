#pragma once
// Cancellation for asynchronous tasks. A source is a shared handle to one cancellation state; its
// tokens are cheap read-only views handed to waits. A cancelled wait ends its task at that wait by
// throwing OperationCanceled, which the task's top level swallows.
//
// Destroying (or dropping) a source does not cancel it: tokens taken from it stay valid and simply
// never become cancelled afterwards. An owner that must stop its tasks when it dies cancels its
// source itself, or keeps it in a CancelSlot, which does that for it.

#include "engine/scene/Handle.h"

#include <exception>
#include <memory>

namespace engine {

class Object;

// Thrown by a wait whose token is cancelled; tasks end silently on it.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

namespace detail {
struct CancelState {
    bool cancelled = false;
    // With an owner, the state also reads as cancelled once the owner is destroyed.
    std::shared_ptr<const LifeFlag> owner;
};
inline bool IsRequested(const CancelState& state) {
    return state.cancelled || (state.owner && !state.owner->alive);
}
}  // namespace detail

class CancelToken {
public:
    // A token that is never cancelled.
    CancelToken() = default;

    bool IsCancellationRequested() const { return m_state && detail::IsRequested(*m_state); }
    // Throws OperationCanceled when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    bool CanBeCancelled() const { return m_state != nullptr; }

private:
    friend class CancellationSource;
    explicit CancelToken(std::shared_ptr<const detail::CancelState> state) : m_state(std::move(state)) {}
    std::shared_ptr<const detail::CancelState> m_state;
};

class CancellationSource {
public:
    // A fresh source, not cancelled.
    CancellationSource();
    // A fresh source whose tokens also read as cancelled once `owner` is destroyed.
    explicit CancellationSource(const Object& owner);

    // Requests cancellation; waits holding a token of this source end at the next resume pass.
    void Cancel();
    bool IsCancellationRequested() const { return detail::IsRequested(*m_state); }
    CancelToken Token() const { return CancelToken(m_state); }

    // Whether both handles name the same source.
    bool operator==(const CancellationSource& other) const { return m_state == other.m_state; }

private:
    std::shared_ptr<detail::CancelState> m_state;
};

}  // namespace engine
