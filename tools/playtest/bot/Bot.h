#pragma once

#include <map>
#include <optional>

#include "playtest/bot/Planner.h"

namespace playtest {

/// Plays a level as a person could: by taps alone, no faster than its pace, and a moment after what it reacts to.
class Bot {
public:
    static constexpr float kFullPace = 2.5f;

    explicit Bot(float tapsPerSecond = kFullPace) : secondsPerTap(1 / tapsPerSecond) {}

    /// Ask once a frame. The point of the world to tap now, if any.
    std::optional<engine::Vec2> NextTap();

private:
    /// A place worth tapping, most pressing first.
    struct Target {
        const engine::Object* subject = nullptr;
        engine::Vec2 point;
        bool isDouble = false;
    };

    static std::vector<Target> Look();

    float secondsPerTap;
    double nextLook = 0;
    double nextTap = 0;
    std::map<const engine::Object*, double> wantedSince;
    std::optional<engine::Vec2> secondTap;
};

}  // namespace playtest
