#pragma once

#include "levels/Designer.h"
#include "playtest/bot/LevelRunner.h"

namespace levels {

/// Turns drafts into levels by having them played. The bot is slowed to little more than the pace that a play was
/// drafted for, and has the upgrades that the earlier levels have paid for. A play that it cannot keep up with is
/// eased, and the objective is a share of its worst result.
class Calibrator {
public:
    Calibrator(playtest::LevelRunner& runner, const Plan& plan, int trials);

    std::vector<game::LevelData> Run();

private:
    void Calibrate(game::LevelData& level, int state);
    /// The least gain of all trials, or none when the bot fell behind in one.
    std::optional<int> WorstGain(const game::LevelData& level, float tapsPerSecond);

    playtest::LevelRunner& runner;
    Designer designer;
    playtest::Career career;
    int trials;
};

}  // namespace levels
