#pragma once

#include "game/kitchen/IngredientHolder.h"
#include "game/kitchen/plates/ServePlateController.h"

namespace game {

/// A topping. A tap adds it to the first plated dish that takes it, or else shows what has to be done first.
class ToppingIngredient : public Station {
public:
    explicit ToppingIngredient(const StationData& data) : Station(data), foodId(data.foodId) {}

    void OnSelect() override { AddIngredient(); }
    void AddIngredient();
    void ScaleIngredient() { Swell(1.1f); }
    void CookingWarning() { Hop(); }

    const int foodId;
    Plates plates;

protected:
    void OnCreated() override;

private:
    void HintAtMissingStep();

    std::vector<Ref<ToppingIngredient>> priorityIngredient;
    Ref<IngredientHolder> ingredientHolders;
};

}  // namespace game
