/*
 * Settles who frees a task's frame: ReleaseTask destroys one that has finished under its Task,
 * while a detached one runs on and frees itself at its final suspend.
 */
#include "engine/time/Task.h"

namespace engine::detail {

TaskPromiseBase::TaskPromiseBase() {
    Scheduler::Current().LinkTask(*this);
}

TaskPromiseBase::~TaskPromiseBase() {
    if (scheduler) scheduler->UnlinkTask(*this);
}

bool TaskPromiseBase::FinalAwaiter::await_ready() const noexcept {
    // False keeps the finished frame, whose result may still be read; true lets it free itself.
    if (promise->continuation || !promise->detached) return false;
    if (promise->failure && promise->scheduler) promise->scheduler->NoteUnobservedFailure(promise->failure);
    return true;
}

std::coroutine_handle<> TaskPromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    if (promise->continuation) return promise->continuation;
    return std::noop_coroutine();
}

void ReleaseTask(std::coroutine_handle<> frame, TaskPromiseBase& promise) noexcept {
    if (frame.done()) {
        if (promise.failure && !promise.observed && promise.scheduler)
            promise.scheduler->NoteUnobservedFailure(promise.failure);
        frame.destroy();
    } else if (!promise.scheduler || promise.scheduler->IsTearingDown()) {
        // Nothing will ever resume it: the engine is going or gone.
        frame.destroy();
    } else {
        promise.detached = true;
        // The awaiting frame may be going away with its Task, so it must not be resumed.
        promise.continuation = {};
    }
}

}  // namespace engine::detail
