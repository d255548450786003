/*
 * Chooses the sprite and tint of one layer for a look.
 */
#include "game/level/food/IngredientSpriteController.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

void IngredientSpriteController::Show(FoodLook look) {
    constexpr Color kCharred = Color::Hex(0x4a3a34);
    const Sprite* own =
        isCover ? IngredientSprite(ingredientId, "_over") : IngredientSprite(ingredientId, Suffix(look));
    // A cover without a picture stays empty; the served fallback would draw the base again on top.
    SetSprite(own || isCover ? own : IngredientSprite(ingredientId, Suffix(FoodLook::Served)));
    SetTint(look == FoodLook::Burned && !own ? kCharred : Color{});
}

}  // namespace game
