#pragma once

#include "game/level/food/FoodAnimatorController.h"
#include "game/level/food/FoodBaseAsset.h"

namespace game {

/// The picture of an ordered dish on a customer's board. Products come from the `ProductFactory` and go back to it.
class Product : public Component {
public:
    explicit Product(FoodBaseAsset foodBase) : foodBase(std::move(foodBase)) {}

    /// Makes a new product at a place of the world.
    static Product& Spawn(const FoodBaseAsset& from, Vec3 initPos, Node& parent);
    /// Whether every ingredient of a dish is in play in this level.
    static bool IsProductUnlock(const FoodBaseAsset& dish);

    int FoodId() const { return foodBase.foodId; }
    /// The number of ingredients, which is what a wave asks for.
    int Type() const { return static_cast<int>(foodBase.ingredientIds.size()); }

    void Init(Vec3 initPos, Node& parent);
    void Dispose();
    /// Glides to another slot of the board.
    void SetParent(Node& parent);
    void Hop() { animator->Play(FoodAnimatorController::kAppear); }

    const FoodBaseAsset foodBase;

private:
    Ref<FoodAnimatorController> animator;
};

}  // namespace game
