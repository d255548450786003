#pragma once

#include <cstdint>

namespace engine {

/// Game time is slowed or stopped by the time scale; real time stops only while the application is paused.
enum class Clock { Game, Real };

/// The running application's clocks, in seconds since it started. The wall clock is `Platform().Clock()`.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? state.game : state.real; }
    static double RealNow() { return state.real; }
    /// The length of this frame.
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? state.gameDelta : state.realDelta; }
    static float RealDelta() { return state.realDelta; }
    static std::uint64_t Frame() { return state.frame; }

    static float Scale() { return state.scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { state.scale = scale; }

private:
    friend class Application;

    struct State {
        double game;
        double real;
        float gameDelta;
        float realDelta;
        float scale;
        std::uint64_t frame;
    };

    static void Reset() { state = {.scale = 1}; }
    static void Advance(float realSeconds) {
        state.realDelta = realSeconds;
        state.gameDelta = realSeconds * state.scale;
        state.real += state.realDelta;
        state.game += state.gameDelta;
        ++state.frame;
    }

    static inline State state{.scale = 1};
};

}  // namespace engine
