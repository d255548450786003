#pragma once

#include <vector>

#include "game/level/food/Food.h"

namespace game {

/// Makes and recycles the foods of the level, and knows which of them a topping leads to.
class FoodFactory : public Component {
public:
    static constexpr int kNoFood = -1;
    static inline Ref<FoodFactory> instance;

    explicit FoodFactory(std::vector<FoodTemplate> foodTemplates) : foodTemplates(std::move(foodTemplates)) {}

    /// At the origin of `parent`. Null for an id that the kitchen does not have.
    Food* SpawnFoodById(int id, Node& parent);
    /// The food that is made of just these ingredients, or kNoFood.
    int GetMergeFoodId(const std::vector<int>& ids) const;
    void DisposeFood(Food& food) { foodsPool.emplace_back(food); }

protected:
    void OnCreated() override { instance = this; }

private:
    const FoodTemplate* FindTemplate(int id) const;

    std::vector<FoodTemplate> foodTemplates;
    std::vector<Ref<Food>> foodsPool;
};

}  // namespace game
