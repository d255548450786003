#pragma once

#include "game/data/DataController.h"
#include "game/menu/upgrades/UpgradeTab.h"

namespace game {

/// The ingredient tab of a restaurant's panel. An upgrade raises the price of every dish with the ingredient in it.
class IngredientUpgradeController final : public UpgradeTab {
public:
    IngredientUpgradeController() : UpgradeTab(kIngredients, 0) {}

private:
    void AddStats(int id) override {
        const DataController& data = DataController::Instance();
        AddStat("icons/gold", "upgrade.value", std::to_string(data.GetIngredientValue(id)),
                std::to_string(data.GetIngredientUpgradeValue(id)));
    }
};

}  // namespace game
