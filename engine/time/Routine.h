#pragma once
// A timed routine: a coroutine that belongs to the behaviour it is started on. It runs at once up to
// its first wait, resumes on the main loop when the wait is due, and ends silently, never resumed
// again, when its behaviour is switched off or destroyed or when it is stopped.
//
//     engine::Routine Node::Regrow() {
//         co_await engine::WaitSeconds(1.75f);   // seconds of scaled time
//         ShowPieces();
//     }
//     ...
//     engine::StartRoutine(*this, Regrow());
//
// A routine is lazy: nothing runs until it is started, so take parameters by value. Only the waits
// of Wait.h can be awaited in a routine. A routine that throws is logged and ends.

#include "engine/time/Scheduler.h"

#include <coroutine>
#include <type_traits>
#include <utility>

namespace engine {

class Wait;

namespace detail {
struct RoutinePromise {
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    template <class A>
    A&& await_transform(A&& awaitable) noexcept {
        static_assert(std::is_same_v<std::remove_cvref_t<A>, Wait>,
                      "a routine awaits only the waits of Wait.h");
        return std::forward<A>(awaitable);
    }

    WaitSpec wait;
    bool running = false;
    bool stopped = false;
};
}  // namespace detail

class Routine {
public:
    using promise_type = detail::RoutinePromise;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is simply dropped.
    ~Routine();

private:
    friend struct detail::RoutinePromise;
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }
    std::coroutine_handle<promise_type> m_handle;
};

// Starts `routine` on `host` (see Scheduler::StartRoutine).
RoutineId StartRoutine(Behaviour& host, Routine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(const Behaviour& host);

}  // namespace engine
