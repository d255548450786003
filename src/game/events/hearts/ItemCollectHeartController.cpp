/*
 * Draws one cell of the heart track and pays tiers and the chest. A cell's state lives in a
 * preference under its index, not in the object, so static functions can pay and mark rewards with
 * no panel open. Pay writes the claimed marks when the pop-up claims and redraws the cells when it
 * closes. Claiming the last tier ends the event and makes the chest due.
 */
#include "game/events/hearts/ItemCollectHeartController.h"

#include "game/config/ItemType.h"
#include "game/events/EventRewards.h"
#include "game/events/hearts/CollectHeartController.h"

namespace game {

namespace {

constexpr int kLastTier = CollectHeartData::kTiers - 1;
constexpr float kCellSize = 196;

// These numbers are stored, and a preference that was never set reads as locked.
enum TierState { kLocked = 0, kHighlighted = 1, kClaimed = 2 };

std::string StateKey(int tier) {
    return "ch_vip_item_status_" + std::to_string(tier);
}

int StateOf(int tier) {
    return Prefs().GetInt(StateKey(tier));
}

const ItemCollectHeartDataDefault& TierAt(int tier) {
    return CollectHeartDataController::Data().GetItemCollectHeartData(tier);
}

}  // namespace

ItemCollectHeartController& ItemCollectHeartController::AddTo(Node& row, int tier) {
    const bool isChest = tier == kChest;
    Node& column = ui::AddColumn(row, 4).SetName(isChest ? "Chest" : "Tier" + std::to_string(tier));
    auto& self = column.Add<ItemCollectHeartController>(tier);
    Node& badge = ui::AddIcon(column, isChest ? "icons/ruby" : "icons/heart", 84).GetNode();
    // With 3 tiers reached, tiers 0 to 3 are opaque, 3 being the one in progress, and later ones
    // are dimmed.
    badge.SetAlpha(isChest || tier <= CollectHeartController::Progress().reached ? 1 : 0.6f);
    // The chest has no entry in the table, and looking up index 30 among 20 tiers would throw.
    const Items reward = isChest ? Items{} : TierAt(tier).Reward();
    self.cell = ui::AddRewardCell(column, reward.itemId, reward.itemQuantity, kCellSize);
    if (isChest) {
        self.cell->SetPicture("icons/chest_royal", "50-400");
    } else {
        ui::AddLabel(badge, tier + 1, ui::kCaption).GetNode().SetPosition(Vec2{0, 4});
    }
    ui::Sway(self.cell->Picture().GetNode(), 5, 1);
    ui::MakeTappable(self.cell->GetNode(),
                     [&self, isChest] { isChest ? self.BTN_Claim_Fruit_Chess_Reward() : self.BTN_Claim_Vip_Reward(); });
    self.SetupData();
    return self;
}

void ItemCollectHeartController::Pay(RewardOffer offer, std::vector<int> tiers) {
    offer.onClaim = [tiers = std::move(tiers)] {
        for (const int tier : tiers) Prefs().SetInt(StateKey(tier), kClaimed);
        // Comes after the marks are written, so a claim that includes the last tier is seen here.
        if (StateOf(kLastTier) == kClaimed) CollectHeartController::SetDone();
    };
    offer.onClose = [] {
        // Looks the cells up at closing time; when the chest is paid from the menu there may be
        // none to redraw.
        for (const Ref<ItemCollectHeartController>& item : FindAll<ItemCollectHeartController>()) {
            item->SetupData();
            item->changed.Emit();
        }
    };
    RewardPanelController::Init(std::move(offer));
}

std::vector<std::string> ItemCollectHeartController::ClaimMarkKeys() {
    std::vector<std::string> keys{CollectHeartController::kDoneKey, StateKey(kChest)};
    for (int tier = 0; tier <= kLastTier; ++tier) keys.push_back(StateKey(tier));
    return keys;
}

bool ItemCollectHeartController::PayChestIfDue() {
    if (StateOf(kLastTier) != kClaimed || StateOf(kChest) == kClaimed) return false;
    Pay({.ruby = SetGemForLastReward()}, {kChest});
    return true;
}

bool ItemCollectHeartController::IsClaimed() const {
    return StateOf(countRw) == kClaimed;
}

bool ItemCollectHeartController::IsDue() const {
    if (IsClaimed()) return false;
    return countRw == kChest ? StateOf(kLastTier) == kClaimed : countRw < CollectHeartController::Progress().reached;
}

void ItemCollectHeartController::Highlight() const {
    // Without this test a claimed tier would fall back to highlighted and could be paid again.
    if (!IsClaimed()) Prefs().SetInt(StateKey(countRw), kHighlighted);
    SetupData();
}

void ItemCollectHeartController::SetupData() const {
    using State = ui::RewardCell::State;
    // The tier being filled is highlighted without being due, so it looks lit but a tap pays
    // nothing.
    const bool isHighlighted = StateOf(countRw) == kHighlighted || IsDue();
    cell->SetState(IsClaimed() ? State::Claimed : isHighlighted ? State::Highlighted : State::Locked);
    cell->Picture().GetNode().Get<ui::Motion>()->SetEnabled(isHighlighted);
}

void ItemCollectHeartController::BTN_Claim_Vip_Reward() const {
    if (!IsDue()) return;
    const ItemCollectHeartDataDefault& tier = TierAt(countRw);
    std::vector<Items> rewards = tier.item.Granted(countRw == 0, RewardId::kFirstSkin);
    // Reward also knows the event's own two names, so its result replaces the front entry from
    // Granted.
    rewards.front() = tier.Reward();
    Pay(OfferOf(rewards), {countRw});
}

void ItemCollectHeartController::BTN_Claim_Fruit_Chess_Reward() const {
    if (countRw == kChest) PayChestIfDue();
}

}  // namespace game
