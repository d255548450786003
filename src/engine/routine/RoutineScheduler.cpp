/*
 * Runs each started routine as a task that remembers the innermost suspended frame of its chain.
 * `Start` runs the first step at once, `Resume` continues the tasks that are due, and `Sweep`
 * frees those that ended or were stopped.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Guard.h"

namespace engine {
namespace {

// Sixty steps of a sixtieth must count as a second despite rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

RoutineTask::RoutineTask(Component& owner, Routine routine)
    : owner(owner), epoch(owner.routineEpoch), root(std::move(routine)), innermost(root.frame) {
    root.frame.promise().task = this;
}

bool RoutineTask::IsDue() const {
    // The frame test makes even a wait of 0 seconds last into a later frame.
    return Time::Now(clock) >= wakeTime && Time::Frame() > sleptInFrame && IsRunning();
}

void RoutineTask::Resume() {
    innermost.resume();
    // A failure that reached the root is rethrown here, inside the guard of the owner.
    if (root.frame.done()) Guarded(owner.Get(), [this] { root.await_resume(); });
}

void RoutineTask::Sleep(Routine::Frame waiting, float seconds, Clock waitClock) {
    innermost = waiting;
    clock = waitClock;
    wakeTime = Time::Now(clock) + seconds - kTolerance;
    sleptInFrame = Time::Frame();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineTask& task = *tasks.emplace_back(std::make_unique<RoutineTask>(owner, std::move(routine)));
    task.Resume();
    return RoutineHandle(task);
}

void RoutineScheduler::Resume() {
    // A resumed routine may start others, which can move the vector's storage: hence the index,
    // and a count taken beforehand that leaves the new ones for the next pass.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->IsDue()) tasks[i]->Resume();
    }
}

void RoutineScheduler::Sweep() {
    // Unwinding runs destructors, which must find the list in order.
    std::vector<std::unique_ptr<RoutineTask>> ended;
    for (auto& task : tasks) {
        if (!task->IsRunning()) ended.push_back(std::move(task));
    }
    if (!ended.empty()) std::erase(tasks, nullptr);
}

}  // namespace engine
