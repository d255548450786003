#pragma once

#include <string>
#include <vector>

#include "game/config/IngredientData.h"
#include "game/config/MachineData.h"
#include "game/config/RecordTools.h"

namespace game {

/// The tuning of one restaurant: what opens it, how its levels fall into blocks, and its machines and ingredients.
struct RestaurantData {
    static constexpr int kNoUpgrade = -1;

    int id = 0;
    std::string restaurantName = "Breakfast Cafe";
    std::string sceneName = "Restaurant1";
    int keyRequired = 15;
    std::string shopUpgradeProgress;     ///< The recommended upgrades in order: "<id>_<level>" joined by "-".
    std::vector<int> levelProgressLock;  ///< The last level of each block; the last entry is the number of levels.
    std::vector<IngredientData> ingredients;
    std::vector<MachineData> machines;

    /// Null when the restaurant has none with that id.
    const MachineData* GetMachine(int machineId) const { return FindById(machines, machineId); }
    const IngredientData* GetIngredient(int ingredientId) const { return FindById(ingredients, ingredientId); }
    bool IsMachineId(int machineId) const { return GetMachine(machineId) != nullptr; }

    /// These, and the reads below, throw std::out_of_range for an id that the restaurant does not hold.
    const MachineData& RequireMachine(int machineId) const;
    const IngredientData& RequireIngredient(int ingredientId) const;

    const std::string& GetMachineName(int id) const { return RequireMachine(id).machineName; }
    float GetWorkTime(int id) const { return RequireMachine(id).WorkTime(); }
    float GetNextLevelWorkTime(int id) const { return RequireMachine(id).NextLevelWorkTime(); }
    int GetMachineCount(int id) const { return RequireMachine(id).MachineCount(); }
    int GetNextLevelMachineCount(int id) const { return RequireMachine(id).NextLevelMachineCount(); }
    int GetMachineUpgradeCost(int id) const { return RequireMachine(id).UpgradePrice(); }
    int GetMachineUpgradeExp(int id) const { return RequireMachine(id).RewardExp(); }

    const std::string& GetIngredientName(int id) const { return RequireIngredient(id).ingredientName; }
    int GetCurrentIngredientValue(int id) const { return RequireIngredient(id).Gold(); }
    int GetUpgradeIngredientValue(int id) const { return RequireIngredient(id).GetUpgradedGoldValue(); }
    int GetIngredientUpgradeCost(int id) const { return RequireIngredient(id).UpgradePrice(); }
    int GetIngredientUpgradeExp(int id) const { return RequireIngredient(id).RewardExp(); }

    struct UpgradeStep {
        int id = 0;
        int level = 0;
    };
    /// `shopUpgradeProgress`, parsed.
    std::vector<UpgradeStep> UpgradePath() const;
    /// The id of the first step of the path that the player has not taken, or kNoUpgrade.
    int GetRecommendUpgradeId() const;
    int GetRecommendMachineUpgradeId() const;
    int GetRecommendIngredientUpgradeId() const;

    /// Throws std::invalid_argument if a list is too short or the upgrade path is malformed.
    void Check() const;

    void Fields(auto& field) {
        field("id", id);
        field("restaurantName", restaurantName);
        field("sceneName", sceneName);
        field("keyRequired", keyRequired);
        field("shopUpgradeProgress", shopUpgradeProgress);
        field("levelProgressLock", levelProgressLock);
        field("ingredients", ingredients);
        field("machines", machines);
    }
};

}  // namespace game
