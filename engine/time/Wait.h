#pragma once
// The waits a routine or a task can co_await. Each is timed from the moment it is awaited and goes
// on at the main loop's resume pass of a later frame once its clock has reached its end. With a
// cancelled token, a task's wait throws OperationCanceled (at once, or at the next pass), and a
// routine's wait ends the routine silently.
//
//     co_await engine::WaitSeconds(1.0f, token);    // scaled seconds (time scale 0.5 doubles it)
//     co_await engine::WaitRealMilliseconds(100);   // unscaled
//     co_await engine::WaitNextFrame();

#include "engine/time/CancellationSource.h"
#include "engine/time/Routine.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Task.h"

#include <coroutine>
#include <type_traits>

namespace engine {

class Wait {
public:
    Wait(WaitSpec::Kind kind, double amount, CancelToken token)
        : m_kind(kind), m_amount(amount), m_token(std::move(token)) {}

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame);
    void await_resume() const { m_token.ThrowIfCancellationRequested(); }

private:
    WaitSpec::Kind m_kind;
    double m_amount;
    CancelToken m_token;
};

// Seconds of scaled game time; zero or less waits for the next frame.
inline Wait WaitSeconds(float seconds, CancelToken token = {}) {
    return Wait(WaitSpec::SCALED, seconds, std::move(token));
}
// Milliseconds of unscaled time.
inline Wait WaitRealMilliseconds(int milliseconds, CancelToken token = {}) {
    return Wait(WaitSpec::REAL, milliseconds / 1000.0, std::move(token));
}
inline Wait WaitNextFrame(CancelToken token = {}) {
    return Wait(WaitSpec::FRAME, 0.0, std::move(token));
}

template <class Promise>
bool Wait::await_suspend(std::coroutine_handle<Promise> frame) {
    Promise& promise = frame.promise();
    const bool cancelled = m_token.IsCancellationRequested();
    if constexpr (std::is_same_v<Promise, detail::RoutinePromise>) {
        if (cancelled) promise.stopped = true;
        promise.wait = Scheduler::MakeWait(m_kind, m_amount, m_token);
        return true;
    } else {
        static_assert(std::is_base_of_v<detail::TaskPromiseBase, Promise>,
                      "waits are for routines and tasks");
        if (cancelled) return false;  // resumes at once and throws
        promise.scheduler->AddTaskWait(frame, Scheduler::MakeWait(m_kind, m_amount, m_token));
        return true;
    }
}

}  // namespace engine
