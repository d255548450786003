#pragma once

#include <string>
#include <vector>

#include "game/config/LevelData.h"

namespace game {

/// Where a level's result meets the live events. The events keep their progress in preferences, which they read and
/// reset themselves; this only counts into them and tells the result panels what to show.
class LiveEventTally {
public:
    /// What a first win brings in the Event Pass and in Christmas Night.
    static constexpr int kTokensPerWin = 3;
    static constexpr int kHarvestLives = 3;

    /// Progress within the Orange Harvest tier that is to be claimed next.
    struct HarvestTier {
        int index = 0;
        int fillNow = 0;
        int fillMax = 0;

        float Share() const { return fillMax > 0 ? static_cast<float>(fillNow) / static_cast<float>(fillMax) : 0; }
    };

    static void CountWin(const LevelData& level, int hearts);
    /// The preferences that count what first wins brought, which must keep to the wins that the save holds.
    static std::vector<std::string> ClaimMarkKeys();
    static void CountLoss(const LevelData& level);

    static bool ShowsEventPassToken(const LevelData& level);
    static bool ShowsChristmasNightToken(const LevelData& level);

    /// Whether the Orange Harvest is under way and this level, never won, counts for it.
    static bool IsHarvestAtStake(const LevelData& level);
    static HarvestTier CurrentHarvestTier();
    static int HarvestLives();
    static void TakeHarvestLife();
    static void RefillHarvestLives();
    /// With no lives left, gives up the progress within the tier for a new set of them.
    static void FallBackIfOutOfLives();
    /// The same, after a loss that counts.
    static void CheckCountLevelLose(const LevelData& level);
};

}  // namespace game
