#pragma once

#include <string>
#include <vector>

#include "game/config/UpgradeData.h"

namespace game {

/// The tuning of one ingredient of a restaurant. The getters answer for its upgrade level in the main save.
struct IngredientData : UpgradeData {
    std::string ingredientName;
    std::vector<int> golds;  ///< What it adds to the price of a dish.

    int Gold() const;
    int GetUpgradedGoldValue() const;
    /// Out of any player's reach at the top level.
    int UpgradePrice() const;
    int RewardExp() const;

    void Fields(auto& field) {
        UpgradeData::Fields(field);
        field("ingredientName", ingredientName);
        field("golds", golds);
    }
};

}  // namespace game
