#pragma once

#include <vector>

namespace game {

/// What machines and ingredients have in common: they come into play at some level of their restaurant and can be
/// upgraded twice, for gold, which pays experience.
struct UpgradeData {
    static constexpr int kTopLevel = 3;

    int id = 0;
    int level = 0;   ///< The upgrade level in a new save.
    int unlock = 0;  ///< The restaurant's level from which it is in play.
    // Indexed by the level being left, so entry 0 is not read.
    std::vector<int> upgradePrices;
    std::vector<int> rewardExps;

    bool IsUnlocked(int highestLevel) const { return highestLevel >= unlock; }

    void Fields(auto& field) {
        field("id", id);
        field("level", level);
        field("unlock", unlock);
        field("upgradePrices", upgradePrices);
        field("rewardExps", rewardExps);
    }
};

}  // namespace game
