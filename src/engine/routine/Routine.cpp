/*
 * Moves control between a routine, the routine it awaits and the task that runs them. Awaiting a
 * routine hands it the caller's task and a way back, then jumps into it; its end jumps back to the
 * caller. A timed wait instead leaves the whole chain suspended, with the task noting which frame
 * to resume.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // A failure climbs to the caller even after a stop; without one, a stopped chain stays
    // suspended here.
    if (promise.caller && (promise.failure || promise.task->IsRunning())) return promise.caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineTask* task = caller.promise().task;
    // A stopped routine gets no further than this await.
    if (!task->IsRunning()) return std::noop_coroutine();
    frame.promise().task = task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void TimedWait::await_suspend(Routine::Frame waiting) const {
    waiting.promise().task->Sleep(waiting, seconds, clock);
}

Routine Until(std::function<bool()> holds) {
    while (!holds()) co_await NextFrame();
}

RoutineHandle::RoutineHandle(RoutineTask& task) : task(task) {}

bool RoutineHandle::IsRunning() const {
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (task) task->Stop();
}

Routine RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace engine
