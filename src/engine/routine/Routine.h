#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class RoutineTask;

/// A timed procedure, written as a coroutine. It runs when passed to `Component::StartRoutine` or awaited by another
/// routine, and can await `Seconds(s)`, `RealSeconds(s)`, `NextFrame()`, `Until(test)`, a routine or a handle.
///
/// Write routines as functions that take their arguments by value: a coroutine lambda's captures dangle.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the awaiting routine, if there is one and it was not stopped meanwhile.
    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A wait of some time. It always lasts into the next frame at least.
struct TimedWait : std::suspend_always {
    float seconds;
    Clock clock;
    void await_suspend(Routine::Frame waiting) const;
};

inline TimedWait Seconds(float seconds, Clock clock = Clock::Game) {
    return {{}, seconds, clock};
}
inline TimedWait RealSeconds(float seconds) {
    return Seconds(seconds, Clock::Real);
}
inline TimedWait NextFrame() {
    return RealSeconds(0);
}

/// Tests now and then once a frame.
Routine Until(std::function<bool()> holds);

/// A started routine. An empty handle is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& task);

    bool IsRunning() const;
    /// Stops the routine and those it awaits. From inside, the running step goes on to its next wait.
    void Stop() const;
    /// Waits until the routine has ended or was stopped.
    Routine operator co_await() const;

private:
    Ref<RoutineTask> task;
};

}  // namespace engine
