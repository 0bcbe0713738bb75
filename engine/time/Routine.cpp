/*
 * Ties a routine's coroutine frame to the scheduler: a Routine owns the frame until the
 * scheduler's StartRoutine releases it, and from then on the scheduler destroys it.
 */
#include "engine/time/Routine.h"

#include "engine/platform/Log.h"
#include "engine/time/CancellationSource.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() noexcept {
    try {
        // Rethrown only to sort it by type; the catch-all matters because an exception leaving
        // this noexcept function would terminate the program.
        throw;
    } catch (const OperationCanceled&) {
        // A routine that checks a cancelled token just ends.
    } catch (const std::exception& e) {
        Log::Error(std::string("a timed routine failed: ") + e.what());
    } catch (...) {
        Log::Error("a timed routine failed");
    }
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

RoutineId StartRoutine(Behaviour& host, Routine routine) {
    return Scheduler::Current().StartRoutine(host, std::move(routine));
}

void StopRoutine(RoutineId id) {
    // An empty id returns before Current(), which throws when no scheduler is installed.
    if (id) Scheduler::Current().StopRoutine(id);
}

void StopAllRoutines(const Behaviour& host) {
    Scheduler::Current().StopAllRoutines(host);
}

}  // namespace engine
