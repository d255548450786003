/*
 * Gives the coin and dish props their pictures, on top of the shared motion.
 */
#include "game/level/props/PropKinds.h"

#include "game/config/ItemType.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/food/DishView.h"

namespace game {

void CoinPropController::PlayCoinDropAnim(Vec2 position, std::optional<Vec2> target, Action action) {
    // Chosen at each launch, since a pooled coin may last have flown with the booster in the other
    // state.
    doubleCoinSprite->SetSprite(IsBoosterOn(ItemType::Double_Coin) ? "level/play/coin_double" : "level/play/coin");
    Init(position, target, std::move(action));
}

void DishPropController::OnCreated() {
    constexpr Vec2 kPixels{90, 70};
    DishView::AddFitted(GetNode(), foodId, kPixels);
}

}  // namespace game
