#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/WallClock.h"
#include "platform/files/Folders.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Career.h"

namespace playtest {

/// How a play went, at the moment when play first stopped.
struct Outcome {
    bool won = false;
    bool conditionHeld = false;
    int gain = 0;  ///< Towards the objective.
    int customers = 0;
    int unserved = 0;
    int hearts = 0;
    float seconds = 0;
};

/// A game of its own, with no display, that goes straight into one level after another. A play ends
/// before any continue offer or reward.
class LevelRunner {
public:
    /// Who plays, and how finely time is cut. The defaults are those of `playtest levels`.
    struct Trial {
        float tapsPerSecond = Bot::kFullPace;  ///< At 0, nobody plays.
        std::uint64_t seed = 1;
        float framesPerSecond = 60;
    };

    LevelRunner();

    /// Plays a level as far along as `career` is.
    Outcome Play(const game::LevelData& level, const Career& career, const Trial& trial);

private:
    void Tap(engine::Vec2 world);

    platform::TempFolder dataFolder;
    platform::SimulatedClock clock;
    platform::Services services;
    engine::Application app;
};

}  // namespace playtest
