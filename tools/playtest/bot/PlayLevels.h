#pragma once

#include "platform/json/JsonFwd.h"
#include "playtest/bot/LevelRunner.h"

namespace playtest {

struct LevelsOptions {
    int restaurant = 0;  ///< 0 for all.
    LevelRunner::Trial trial;
    int jobs = 0;  ///< 0 for one a core.
    bool skipIdle = false;
};

/// The verb `levels`: the bot plays every level in each of its states, with the upgrades that can be afforded by then,
/// and each also runs with no taps. Prints every loss, and returns the totals.
platform::Json PlayLevels(const LevelsOptions& options);

}  // namespace playtest
