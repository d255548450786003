/*
 * Holds the fixed table of slots, picks one by weight and hands its prize to the reward pop-up.
 */
#include "game/events/spin/LuckySpinItem.h"

#include "game/config/ItemType.h"
#include "game/events/EventRewards.h"

namespace game {

std::span<const LuckySpinItem> LuckySpinItem::Slots() {
    // The weights add up to 100, the top of the draw's range, and the angles step by 45 degrees
    // for eight slots.
    static constexpr LuckySpinItem kSlots[] = {
        {26, 0, {RewardId::kGold, 100}},   {10, 45, {ItemType::Anti_OverCook, 1}},
        {18, 90, {RewardId::kRuby, 2}},    {14, 135, {RewardId::kUnlimitedEnergy, 10}},
        {12, 180, {RewardId::kGold, 300}}, {9, 225, {ItemType::Double_Coin, 1}},
        {3, 270, {RewardId::kRuby, 15}},   {8, 315, {ItemType::Instant_Cook, 1}},
    };
    return kSlots;
}

const LuckySpinItem& LuckySpinItem::Pick(std::span<const LuckySpinItem> slots, float draw) {
    for (const LuckySpinItem& slot : slots) {
        if (draw <= slot.probability) return slot;
        // The rest of the draw is measured against the next slot: 30 misses the first slot's 26,
        // leaves 4 and lands in the second, whose weight is 10.
        draw -= slot.probability;
    }
    return slots.back();
}

void LuckySpinItem::OnOpenRewardPanel(int multiple, Action onClaim, Action onClose) const {
    RewardOffer offer = OfferOf(prize);
    offer.multiple = multiple;
    offer.onClaim = std::move(onClaim);
    offer.onClose = std::move(onClose);
    RewardPanelController::Init(std::move(offer));
}

}  // namespace game
