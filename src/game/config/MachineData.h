#pragma once

#include <string>
#include <vector>

#include "game/config/UpgradeData.h"

namespace game {

/// The tuning of one machine of a restaurant. The getters answer for its upgrade level in the main save.
struct MachineData : UpgradeData {
    std::string machineName;
    std::vector<int> machineCounts = {1, 2, 3};
    std::vector<float> workTimes;  ///< Seconds.

    MachineData() : UpgradeData{.level = 1, .unlock = 1} {}

    int MachineCount() const;
    int NextLevelMachineCount() const;
    float WorkTime() const;
    float NextLevelWorkTime() const;
    /// Out of any player's reach at the top level.
    int UpgradePrice() const;
    int RewardExp() const;

    void Fields(auto& field) {
        UpgradeData::Fields(field);
        field("machineName", machineName);
        field("machineCounts", machineCounts);
        field("workTimes", workTimes);
    }
};

}  // namespace game
