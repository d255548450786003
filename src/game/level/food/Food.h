#pragma once

#include "game/level/food/DishView.h"
#include "game/level/food/FoodAnimatorController.h"
#include "game/level/food/FoodBaseAsset.h"

namespace game {

/// A dish on a plate or in a machine's slot. Foods come from the `FoodFactory` and go back to it.
class Food : public Component {
public:
    explicit Food(FoodBaseAsset foodBase) : foodBase(std::move(foodBase)) {}

    /// Makes a new food under `parent`.
    static Food& Spawn(const FoodTemplate& from, Node& parent);

    int FoodId() const { return foodBase.foodId; }
    const std::vector<int>& IngredientIds() const { return foodBase.ingredientIds; }
    /// The gold that a customer pays for it.
    int GetFoodValue(bool isEvent) const;

    /// The food that takes this one's place when it is topped with ingredient `id`, or null.
    virtual Food* MergeFood(int id) = 0;
    /// A tap. True when the food has left, served or thrown away.
    virtual bool OnClick() = 0;
    void DisposeFood();

    void Hop() { animator->Play(FoodAnimatorController::kAppear); }
    void Show(FoodLook look) { view->Show(look); }

    const FoodBaseAsset foodBase;

private:
    Ref<DishView> view;
    Ref<FoodAnimatorController> animator;
};

/// An ordinary dish: it takes toppings, goes to a customer on a tap and into the bin on a double tap.
class ComonFood : public Food {
public:
    ComonFood(FoodBaseAsset foodBase, bool isToss) : Food(std::move(foodBase)), isToss(isToss) {}

    Food* MergeFood(int id) override;
    bool OnClick() override;

private:
    bool isToss;  ///< Set on a dish that is never thrown away.
    double clickTimeStamp = -1;
};

/// A drink that exists only on its way from the tap to the customer.
class Coffee : public Food {
public:
    using Food::Food;

    Food* MergeFood(int) override { return nullptr; }
    bool OnClick() override { return true; }
};

}  // namespace game
