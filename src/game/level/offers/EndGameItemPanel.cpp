/*
 * Chooses between the one-time gift and the buy-or-watch offer by asking whether this item's gift
 * has been claimed.
 */
#include "game/level/offers/EndGameItemPanel.h"

#include "game/data/DataController.h"
#include "game/level/offers/BuyOrWatchAdsItemPanel.h"
#include "game/level/offers/FreeItemPanel.h"
#include "game/level/offers/UseItemPanel.h"

namespace game {

void EndGameItemPanel::Init(int itemId) {
    if (DataController::instance->HasClaimFree(itemId)) {
        OpenPanel<BuyOrWatchAdsItemPanel>("ContinueOffer", itemId);
    } else {
        // The claim sets the flag before the gift closes, so this second Init takes the other
        // branch.
        OpenPanel<FreeItemPanel>("FreeItemPanel", itemId).closed.Connect(this, [this, itemId] { Init(itemId); });
    }
}

void EndGameItemPanel::UseItem(int itemId) {
    OpenPanel<UseItemPanel>("UseItemPanel", itemId);
}

}  // namespace game
