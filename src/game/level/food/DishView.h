#pragma once

#include <vector>

#include "game/level/food/IngredientSpriteController.h"

namespace game {

/// Draws any dish of the kitchen being played, as a stack of its ingredients' layers.
class DishView : public Component {
public:
    /// A child of `parent` that shows the dish, with its pivot where it would rest on a plate.
    static DishView& AddTo(Node& parent, const std::vector<int>& ingredientIds);
    /// The same for a food id, centred and made to fit `pixels`.
    static DishView& AddFitted(Node& parent, int foodId, Vec2 pixels);

    void Show(FoodLook look);
    /// Shows only the lower part, as of a glass being filled.
    void SetFill(float share);

private:
    void AddLayer(int ingredientId, float height, bool isCover);
    Rect Bounds() const;

    std::vector<Ref<IngredientSpriteController>> layers;
};

}  // namespace game
