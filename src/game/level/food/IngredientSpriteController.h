#pragma once

#include "engine/render/Image.h"
#include "game/kitchen/KitchenArt.h"

namespace game {

/// One layer of a dish: the picture of an ingredient at the level to which the player has upgraded it.
class IngredientSpriteController : public Image {
public:
    IngredientSpriteController(int ingredientId, bool isCover) : ingredientId(ingredientId), isCover(isCover) {}

    /// A look that has no picture of its own makes do with the served one, darkened if burned.
    void Show(FoodLook look);

private:
    int ingredientId;
    bool isCover;  ///< The piece that closes a stack, such as the top of a bun.
};

}  // namespace game
