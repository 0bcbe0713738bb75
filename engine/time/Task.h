#pragma once
// An asynchronous task: a coroutine that starts running when called, synchronously up to its first
// wait, and resumes on the main loop when the wait is due. Waits take a CancelToken; a cancelled
// wait throws OperationCanceled out of the wait, which ends the task.
//
// - Fire and forget: call the task and drop the result. A dropped task keeps running by itself and
//   ends silently, whatever ends it (a return, a cancellation, a failure): the top-level catch-all.
// - Awaited: `int n = co_await Count();` returns the sub-task's value, or rethrows its failure
//   (cancellation included) into the awaiting task, where the same rules apply.
//
//     engine::CancelSlot m_tour{*this};
//     engine::Task<> CameraManager::Tour() {
//         engine::SlotRun run = m_tour.TryBegin();
//         if (!run) co_return;                                 // a tour is running
//         co_await engine::WaitSeconds(2.0f, run.Token());
//     }
//
// A task's frame never outlives the engine: frames still pending then are destroyed, not resumed.
// Don't catch OperationCanceled in a task body to touch an owner that may be gone; let it pass.

#include "engine/time/Scheduler.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T = void>
class Task;

namespace detail {

class TaskPromiseBase {
public:
    // Registers the frame with the current engine's scheduler.
    TaskPromiseBase();
    ~TaskPromiseBase();
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        TaskPromiseBase* promise;
        // A dropped task frees its frame here.
        bool await_ready() const noexcept;
        // An awaiting task goes on at once.
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Scheduler* scheduler = nullptr;
    TaskPromiseBase* previous = nullptr;
    TaskPromiseBase* next = nullptr;
    std::coroutine_handle<> self;
    std::coroutine_handle<> continuation;
    std::exception_ptr failure;
    bool detached = false;
    bool observed = false;
};

// Gives up a Task's hold on its frame: frees a finished frame, lets a running one free itself.
void ReleaseTask(std::coroutine_handle<> frame, TaskPromiseBase& promise) noexcept;

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        result.emplace(std::forward<U>(value));
    }
    std::optional<T> result;
};

template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // Dropping a running task lets it run on by itself.
    ~Task() { Release(); }

    // Finished (returned, failed or cancelled), or empty.
    bool IsDone() const { return !m_handle || m_handle.done(); }

    struct Awaiter {
        std::coroutine_handle<promise_type> handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            handle.promise().continuation = awaiting;
        }
        T await_resume();
    };
    Awaiter operator co_await() const noexcept { return Awaiter{m_handle}; }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void Release() noexcept {
        if (m_handle) detail::ReleaseTask(m_handle, m_handle.promise());
        m_handle = {};
    }
    std::coroutine_handle<promise_type> m_handle;
};

template <class T>
Task<T>& Task<T>::operator=(Task&& other) noexcept {
    if (this != &other) {
        Release();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

template <class T>
T Task<T>::Awaiter::await_resume() {
    if (!handle) throw std::logic_error("awaiting an empty task");
    promise_type& promise = handle.promise();
    promise.observed = true;
    if (promise.failure) std::rethrow_exception(promise.failure);
    if constexpr (!std::is_void_v<T>) return std::move(*promise.result);
}

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    self = handle;
    return Task<T>(handle);
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto handle = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    self = handle;
    return Task<void>(handle);
}
}  // namespace detail

}  // namespace engine
