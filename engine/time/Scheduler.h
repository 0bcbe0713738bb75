#pragma once
// Resumes timed routines and asynchronous tasks on the main loop, at stage 4 of the frame (after the
// per-frame callbacks). Routines belong to a behaviour and end silently when it is switched off or
// destroyed; tasks end when their wait's token is cancelled. A wait resumes no earlier than the next
// frame's pass, and then once its clock has reached the wait's end.
//
// When the engine goes, every frame still pending is destroyed without being resumed, so nothing
// leaks and nothing runs against a scene that no longer exists. Game code starts routines through
// Routine.h and awaits the waits of Wait.h; the members below the line are the coroutines' plumbing.

#include "engine/EngineSystem.h"
#include "engine/time/CancellationSource.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Routine;
namespace detail {
class TaskPromiseBase;
struct RoutinePromise;
}  // namespace detail

// When a suspended routine or task may go on.
struct WaitSpec {
    enum Kind : uint8_t { SCALED, REAL, FRAME };
    Kind kind = FRAME;
    double due = 0.0;   // on the scaled clock (SCALED) or the unscaled one (REAL)
    int64_t frame = 0;  // the frame it began in; it resumes on a later one
    CancelToken token;
};

// Names one started routine; empty when the start was refused.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class Scheduler final : public EngineSystem {
public:
    Scheduler() = default;
    ~Scheduler() override;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The scheduler of the current engine; throws std::logic_error when none is installed.
    static Scheduler& Current();

    // Runs `routine` at once up to its first wait. Refused (empty id, logged) when the host is not
    // active and enabled, as a switched-off behaviour runs no routines.
    RoutineId StartRoutine(Behaviour& host, Routine routine);
    // Ends the routine without resuming it again; nothing happens for an ended or empty id.
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Behaviour& host);
    bool IsRoutineRunning(RoutineId id) const;
    size_t RoutineCount() const { return m_liveRoutines; }
    // Task frames not yet freed (running, waiting, or finished but still held by a Task).
    size_t TaskCount() const { return m_liveTasks; }
    // Tasks that failed (other than by cancellation) with nobody awaiting them: swallowed.
    int SwallowedFailures() const { return m_swallowedFailures; }

    void ResumeWaits() override;
    void OnBehaviourDisabled(Behaviour& behaviour) override;

    // ---- plumbing for waits and task frames ----
    static WaitSpec MakeWait(WaitSpec::Kind kind, double amount, CancelToken token);
    static bool IsDue(const WaitSpec& wait);
    void AddTaskWait(std::coroutine_handle<> task, const WaitSpec& wait) {
        m_taskWaits.push_back({task, wait});
    }
    void LinkTask(detail::TaskPromiseBase& task);
    void UnlinkTask(detail::TaskPromiseBase& task);
    bool IsTearingDown() const { return m_tearingDown; }
    void NoteUnobservedFailure(const std::exception_ptr& failure);

private:
    struct RoutineEntry {
        std::coroutine_handle<detail::RoutinePromise> handle;
        Behaviour* host;
        uint64_t id;
    };
    struct TaskWait {
        std::coroutine_handle<> handle;
        WaitSpec wait;
    };

    void ResumeRoutines();
    void ResumeTasks();
    // Runs the routine until it suspends; ends it if it finished or was stopped meanwhile.
    void RunRoutine(size_t index);
    void StopEntry(size_t index);
    void EndRoutine(size_t index);
    size_t FindRoutine(uint64_t id) const;

    std::vector<RoutineEntry> m_routines;  // in start order, hence by id
    std::unordered_map<const Behaviour*, int> m_routinesPerHost;
    size_t m_liveRoutines = 0;
    bool m_routinesDirty = false;
    uint64_t m_lastRoutineId = 0;

    std::vector<TaskWait> m_taskWaits;
    detail::TaskPromiseBase* m_firstTask = nullptr;
    size_t m_liveTasks = 0;
    int m_swallowedFailures = 0;
    bool m_tearingDown = false;
};

}  // namespace engine
