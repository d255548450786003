/*
 * Draws one cell of the ladder and pays its prize, swapping in a fixed sum of gold for an id that
 * IsPrize rejects.
 */
#include "game/events/videos/AdsRewardBtnController.h"

#include "game/config/ItemType.h"
#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr Items kUnknownPrize{RewardId::kGold, 100};

}  // namespace

void AdsRewardBtnController::Init(Node& row, bool isReceived, bool isNext) const {
    using State = ui::RewardCell::State;
    const Items shown = entry.value_or(Items{});
    ui::RewardCell& cell =
        ui::AddRewardCell(row, IsPrize(shown.itemId) ? shown.itemId : kUnknownPrize.itemId, shown.itemQuantity, 196);
    // An absent entry still gets a cell, only blanked, so it keeps its place in the row.
    if (!entry) {
        cell.SetPicture({}, {});
    } else if (isReceived) {
        cell.SetState(State::Claimed).Amount().GetNode().SetActive(false);
    } else if (isNext) {
        ui::Pulse(cell.SetState(State::Highlighted).Picture().GetNode());
    }
}

void AdsRewardBtnController::GetReward() const {
    // Without an entry no pop-up opens.
    if (entry) RewardPanelController::Init(OfferOf(IsPrize(entry->itemId) ? *entry : kUnknownPrize));
}

}  // namespace game
