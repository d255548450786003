/*
 * Answers what a machine or ingredient offers now and after its next upgrade. Each getter asks
 * DataController for the saved level by id and picks the entry from the record's own table, so
 * nothing is cached and an upgrade shows at once.
 */
#include "game/config/IngredientData.h"
#include "game/config/MachineData.h"
#include "game/data/DataController.h"

namespace game {
namespace {

// UpgradePrice answers with these at the top level, where the tables hold no further upgrade.
constexpr int kTopMachinePrice = 10'000'000;
constexpr int kTopIngredientPrice = 1'000'000;

int SavedLevel(const MachineData& machine) {
    return DataController::Instance().GetMachineLevel(machine.id);
}

int SavedLevel(const IngredientData& ingredient) {
    return DataController::Instance().GetIngredientLevel(ingredient.id);
}

/// A table's entry for an upgrade level, which a save may hold out of range.
template <class T>
T AtLevel(const std::vector<T>& table, int level) {
    // Level 1 is entry 0. A saved level of 0 reads as 1, and one above the top as the top. at()
    // still throws if the table is too short, which RestaurantData::Check() rules out for the
    // records it has passed.
    return table.at(std::clamp(level, 1, UpgradeData::kTopLevel) - 1);
}

/// A table's entry for the upgrade that leaves `level`.
int ForUpgrade(const std::vector<int>& table, int level, int atTheTop) {
    // The entry belongs to the level being reached: leaving level 1 reads level 2, at index 1.
    return level >= UpgradeData::kTopLevel ? atTheTop : AtLevel(table, level + 1);
}

}  // namespace

int MachineData::MachineCount() const {
    return AtLevel(machineCounts, SavedLevel(*this));
}

int MachineData::NextLevelMachineCount() const {
    // At the top level the clamp brings the level back down, so the next count equals the current
    // one. The other getters that add 1 do the same.
    return AtLevel(machineCounts, SavedLevel(*this) + 1);
}

float MachineData::WorkTime() const {
    return AtLevel(workTimes, SavedLevel(*this));
}

float MachineData::NextLevelWorkTime() const {
    return AtLevel(workTimes, SavedLevel(*this) + 1);
}

int MachineData::UpgradePrice() const {
    return ForUpgrade(upgradePrices, SavedLevel(*this), kTopMachinePrice);
}

int MachineData::RewardExp() const {
    // There is no upgrade left at the top, so it earns no experience.
    return ForUpgrade(rewardExps, SavedLevel(*this), 0);
}

int IngredientData::Gold() const {
    return AtLevel(golds, SavedLevel(*this));
}

int IngredientData::GetUpgradedGoldValue() const {
    return AtLevel(golds, SavedLevel(*this) + 1);
}

int IngredientData::UpgradePrice() const {
    return ForUpgrade(upgradePrices, SavedLevel(*this), kTopIngredientPrice);
}

int IngredientData::RewardExp() const {
    return ForUpgrade(rewardExps, SavedLevel(*this), 0);
}

}  // namespace game
