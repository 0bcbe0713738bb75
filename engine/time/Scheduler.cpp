#include "engine/time/Scheduler.h"

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// Float frame times summed in double can land a hair short of a wait's end.
constexpr double CLOCK_EPSILON = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    m_tearingDown = true;
    m_taskWaits.clear();
    // Routine frames may own tasks; those go with them (tearing down, a Task frees what it holds).
    std::vector<RoutineEntry> routines;
    routines.swap(m_routines);
    for (RoutineEntry& entry : routines)
        if (entry.handle) std::exchange(entry.handle, {}).destroy();
    m_routinesPerHost.clear();
    m_liveRoutines = 0;

    // Dropped tasks free themselves only when they end, which they now never will. Destroying one
    // destroys the sub-tasks it holds, never another dropped one.
    std::vector<std::coroutine_handle<>> dropped;
    for (detail::TaskPromiseBase* t = m_firstTask; t; t = t->next)
        if (t->detached) dropped.push_back(t->self);
    for (std::coroutine_handle<> frame : dropped) frame.destroy();
    // What is left is held by Task objects outside the engine; they free their frames themselves.
    for (detail::TaskPromiseBase* t = m_firstTask; t;) {
        detail::TaskPromiseBase* next = t->next;
        t->scheduler = nullptr;
        t->previous = t->next = nullptr;
        t = next;
    }
    m_firstTask = nullptr;
}

Scheduler& Scheduler::Current() {
    Scheduler* scheduler = Engine::Current().GetSystem<Scheduler>();
    if (!scheduler) throw std::logic_error("the engine has no scheduler installed");
    return *scheduler;
}

WaitSpec Scheduler::MakeWait(WaitSpec::Kind kind, double amount, CancelToken token) {
    WaitSpec wait;
    wait.kind = kind;
    wait.frame = Time::FrameCount();
    wait.due = (kind == WaitSpec::REAL ? Time::UnscaledTime() : Time::GetTime()) + amount;
    wait.token = std::move(token);
    return wait;
}

bool Scheduler::IsDue(const WaitSpec& wait) {
    if (Time::FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case WaitSpec::SCALED:
            return Time::GetTime() + CLOCK_EPSILON >= wait.due;
        case WaitSpec::REAL:
            return Time::UnscaledTime() + CLOCK_EPSILON >= wait.due;
        case WaitSpec::FRAME:
            return true;
    }
    return true;
}

// ---- routines ----

RoutineId Scheduler::StartRoutine(Behaviour& host, Routine routine) {
    // Awake runs before the behaviour counts as enabled; a routine may start there, as on any later frame.
    const bool waking = host.IsAlive() && host.IsEnabled() && host.GetGameObject().ActiveInHierarchy();
    if (!host.IsActiveAndEnabled() && !waking) {
        Log::Error("a timed routine cannot start on a behaviour that is switched off or destroyed");
        return {};
    }
    const uint64_t id = ++m_lastRoutineId;
    m_routines.push_back({routine.Release(), &host, id});
    ++m_routinesPerHost[&host];
    ++m_liveRoutines;
    RunRoutine(m_routines.size() - 1);
    return RoutineId{id};
}

void Scheduler::RunRoutine(size_t index) {
    // Indexes stay valid while the routine runs: routines started meanwhile are appended, and the
    // list is compacted only at the end of a pass.
    std::coroutine_handle<detail::RoutinePromise> frame = m_routines[index].handle;
    detail::RoutinePromise& promise = frame.promise();
    promise.running = true;
    frame.resume();
    promise.running = false;
    if (frame.done() || promise.stopped) EndRoutine(index);
}

void Scheduler::EndRoutine(size_t index) {
    RoutineEntry& entry = m_routines[index];
    if (!entry.handle) return;
    std::coroutine_handle<detail::RoutinePromise> frame = std::exchange(entry.handle, {});
    auto count = m_routinesPerHost.find(entry.host);
    if (count != m_routinesPerHost.end() && --count->second <= 0) m_routinesPerHost.erase(count);
    --m_liveRoutines;
    m_routinesDirty = true;
    frame.destroy();
}

void Scheduler::StopEntry(size_t index) {
    RoutineEntry& entry = m_routines[index];
    if (!entry.handle) return;
    detail::RoutinePromise& promise = entry.handle.promise();
    // A routine on the call stack is ended by whoever resumed it, once it suspends.
    if (promise.running)
        promise.stopped = true;
    else
        EndRoutine(index);
}

size_t Scheduler::FindRoutine(uint64_t id) const {
    auto it = std::lower_bound(m_routines.begin(), m_routines.end(), id,
                               [](const RoutineEntry& e, uint64_t value) { return e.id < value; });
    if (it == m_routines.end() || it->id != id || !it->handle) return m_routines.size();
    return static_cast<size_t>(it - m_routines.begin());
}

void Scheduler::StopRoutine(RoutineId id) {
    const size_t index = FindRoutine(id.value);
    if (index < m_routines.size()) StopEntry(index);
}

bool Scheduler::IsRoutineRunning(RoutineId id) const {
    const size_t index = FindRoutine(id.value);
    return index < m_routines.size() && !m_routines[index].handle.promise().stopped;
}

void Scheduler::StopAllRoutines(const Behaviour& host) {
    if (!m_routinesPerHost.contains(&host)) return;
    for (size_t i = 0; i < m_routines.size(); ++i)
        if (m_routines[i].host == &host) StopEntry(i);
}

void Scheduler::OnBehaviourDisabled(Behaviour& behaviour) {
    StopAllRoutines(behaviour);
}

void Scheduler::ResumeRoutines() {
    for (size_t i = 0, n = m_routines.size(); i < n; ++i) {
        if (!m_routines[i].handle) continue;
        detail::RoutinePromise& promise = m_routines[i].handle.promise();
        if (promise.wait.token.IsCancellationRequested())
            EndRoutine(i);
        else if (IsDue(promise.wait))
            RunRoutine(i);
    }
    if (m_routinesDirty) {
        std::erase_if(m_routines, [](const RoutineEntry& e) { return !e.handle; });
        m_routinesDirty = false;
    }
}

// ---- tasks ----

void Scheduler::LinkTask(detail::TaskPromiseBase& task) {
    task.scheduler = this;
    task.next = m_firstTask;
    if (m_firstTask) m_firstTask->previous = &task;
    m_firstTask = &task;
    ++m_liveTasks;
}

void Scheduler::UnlinkTask(detail::TaskPromiseBase& task) {
    if (task.previous)
        task.previous->next = task.next;
    else if (m_firstTask == &task)
        m_firstTask = task.next;
    if (task.next) task.next->previous = task.previous;
    task.previous = task.next = nullptr;
    task.scheduler = nullptr;
    --m_liveTasks;
}

void Scheduler::NoteUnobservedFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCanceled&) {
        // The usual way for a task to end early: not a failure.
    } catch (...) {
        ++m_swallowedFailures;
    }
}

void Scheduler::ResumeTasks() {
    // Waits begun during the pass are appended, after the older ones, and wait for the next pass.
    bool resumed = false;
    for (size_t i = 0, n = m_taskWaits.size(); i < n; ++i) {
        TaskWait& w = m_taskWaits[i];
        if (!IsDue(w.wait) && !w.wait.token.IsCancellationRequested()) continue;
        // Copied out first: the task may begin new waits, which can move the list.
        std::coroutine_handle<> frame = std::exchange(w.handle, {});
        resumed = true;
        frame.resume();
    }
    if (resumed) std::erase_if(m_taskWaits, [](const TaskWait& w) { return !w.handle; });
}

void Scheduler::ResumeWaits() {
    ResumeRoutines();
    ResumeTasks();
}

}  // namespace engine
