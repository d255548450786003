#pragma once

#include <vector>

namespace game {

/// What a dish is made of. Its id is the sum of its ingredients' ids, the first of which is the one it starts from.
struct FoodBaseAsset {
    int foodId = 0;
    std::vector<int> ingredientIds;
};

/// How the foods of one id are made.
struct FoodTemplate {
    FoodBaseAsset foodBase;
    bool isToss = false;    ///< A double tap does not throw it away.
    bool isCoffee = false;  ///< Poured straight for a customer, never plated.
};

}  // namespace game
