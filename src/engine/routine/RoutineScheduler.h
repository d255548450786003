#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// A started routine, together with the chain of routines that it awaits.
class RoutineTask : public Object {
public:
    RoutineTask(Component& owner, Routine routine);

    bool IsRunning() const { return !stopped && owner && owner->routineEpoch == epoch && !root.frame.done(); }
    bool IsDue() const;
    void Stop() { stopped = true; }
    void Resume();
    void Sleep(Routine::Frame waiting, float seconds, Clock waitClock);

private:
    Ref<Component> owner;
    unsigned epoch;
    Routine root;
    Routine::Frame innermost;
    Clock clock = Clock::Real;
    double wakeTime = 0;
    std::uint64_t sleptInFrame = 0;
    bool stopped = false;
};

/// Resumes the routines that are due, once a frame and in the order they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Resume();
    /// Unwinds the routines that have ended. Only for when none is on the call stack.
    void Sweep();

private:
    std::vector<std::unique_ptr<RoutineTask>> tasks;
};

}  // namespace engine
