/*
 * Builds one column of a pass's track and keeps it in step with the saved statuses. AddTo makes
 * either two reward slots around a rail or the chest card, then SetupData draws it. A tap goes
 * through OnTap to Pass::Claim, and when the reward pop-up closes, SetupData draws the column
 * again and the menu dots are refreshed. The padlock animations are separate calls for the panel
 * that owns the track, and they change no status.
 */
#include "game/events/pass/ItemEventPassController.h"

#include "game/events/pass/PassController.h"

namespace game {

using Side = Pass::Side;

namespace {

constexpr float kGap = 24;
constexpr float kLockSize = 70;

/// A padlock rattles, jumps up and fades away.
void SpringOff(Node& lock) {
    Tween& tween = Animate(lock).RealTime().Wait(0.4f);
    for (const float degrees : {14.f, -14.f, 18.f, -18.f, 0.f}) tween.RotateTo(lock, degrees, 0.1f);
    // The node is switched off only after the fade, so the lock isn't cut off in mid-air.
    tween.ScaleTo(lock, 1.5f, 0.25f).RotateTo(lock, -40, 0.5f).With().FadeTo(lock, 0, 0.5f).Call([&lock] {
        lock.SetActive(false);
    });
}

}  // namespace

ItemEventPassController& ItemEventPassController::AddTo(Node& row, const Pass& pass, int tier, Action openGoldPass) {
    const bool isChest = tier == Pass::kChest;
    Node& column = isChest ? ui::AddCardColumn(row, {340, 2 * kRewardSize + kRailHeight}, "ui/card_gold", 4)
                           : ui::AddColumn(row, 0);
    auto& cell =
        column.SetName("Tier" + std::to_string(tier)).Add<ItemEventPassController>(pass, tier, std::move(openGoldPass));
    if (isChest) {
        cell.AddChest();
    } else {
        // The order matters: gold goes above the rail and free below it, and AddRail measures the
        // slot added first.
        cell.AddSlot(Side::Gold);
        cell.AddRail();
        cell.AddSlot(Side::Free);
    }
    cell.SetupData();
    return cell;
}

void ItemEventPassController::AddSlot(Side side) {
    const std::vector<Items> rewards = pass.Rewards(side, countRw);
    Node& node = ui::AddRow(GetNode(), 0, {kRewardSize * static_cast<float>(rewards.size()), kRewardSize});
    node.SetName((side == Side::Free ? "Free" : "Gold") + std::to_string(countRw));
    // This reference holds only until the next emplace_back, which may move the slots. The tap
    // handler below therefore captures the side and the node, not the slot.
    Slot& slot = slots.emplace_back(Slot{side, node});
    for (const Items& reward : rewards)
        slot.rewards.emplace_back(ui::AddRewardCell(node, reward.itemId, reward.itemQuantity, kRewardSize));
    slot.claimTag = ui::Pin(ui::AddTag(node, Loc("common.claim"), ui::Hue::Green).node, anchor::kTop, {0, -10});
    ui::Pulse(*slot.claimTag);
    ui::MakeTappable(node, [this, side, &node] { OnTap(side, node); });
}

void ItemEventPassController::AddRail() {
    // Needs the gold slot to exist already. Two rewards there make the rail 352 wide.
    const float width = slots.front().node->Size().x;
    // The free status is enough, since both sides of a tier are unlocked together. It is read only
    // here, so the rail keeps its colour when SetupData runs later.
    const bool isReached = pass.StatusOf(Side::Free, countRw) != Pass::kLocked;
    Node& rail = ui::AddBox(GetNode(), {width, kRailHeight}, "Rail");
    // The extra kGap equals the spacing of 24 that the panel gives its scroll list, so the lines
    // of neighbouring columns meet.
    rail.AddChild("Line").SetSize({width + kGap, 14}).Add<Image>(isReached ? ui::kGreen : ui::kSoftInk);
    ui::AddIcon(rail, ui::SpriteOf("round", isReached ? ui::Hue::Green : ui::Hue::Grey), 66);
    if (countRw == 0) {
        ui::AddIcon(rail, "icons/star", 44);
    } else {
        ui::AddLabel(rail, countRw, ui::kCaption);
    }
    goLockReward = ui::Pin(ui::AddBox(rail, {kLockSize, kLockSize}, "Lock"), anchor::kLeft, {18, 0}).SetActive(false);
    ui::Sway(ui::AddIcon(*goLockReward, "icons/lock", kLockSize).GetNode(), 6, 2);
}

// Only for tier columns: AddChest makes no rail and leaves goLockReward empty. The same holds for
// PlayUnlockRw.
void ItemEventPassController::ShowLock(bool isNew) const {
    goLockReward->SetActive(true);
    if (isNew) ui::PopIn(*goLockReward);
}

void ItemEventPassController::PlayUnlockRw() const {
    SpringOff(goLockReward->SetActive(true));
}

void ItemEventPassController::PlayUnlock() const {
    for (const Slot& slot : slots) {
        if (slot.side != Side::Gold) continue;
        for (const Ref<ui::RewardCell>& reward : slot.rewards) {
            // These padlocks are made just for the animation. The panel calls SetupData first, so
            // the cells beneath are already drawn as unlocked.
            Node& lock = ui::AddIcon(reward->GetNode(), "icons/lock", kLockSize).GetNode();
            SpringOff(ui::Pin(lock, anchor::kTopRight, {-23, -23}));
        }
    }
}

void ItemEventPassController::AddChest() {
    chest = ui::AddShowcase(GetNode(), "icons/chest_royal", 210);
    ui::AddAmount(GetNode(), "icons/ruby", "50-400", 52);
    // The gold pass is checked at each tap, so the same button opens the offer before the purchase
    // and claims the chest after it.
    const auto onClick = [this] { pass.HasGoldPass() ? OnTap(Side::Gold, GetNode()) : openGoldPass(); };
    chestButton = ui::AddButton(GetNode(), "Chest", {}, onClick, {.size = {280, 100}});
}

void ItemEventPassController::SetupData() {
    for (const Slot& slot : slots) DrawSlot(slot);
    if (chest) DrawChest();
}

void ItemEventPassController::DrawSlot(const Slot& slot) const {
    using State = ui::RewardCell::State;
    const bool isGold = slot.side == Side::Gold;
    const bool isClaimed = pass.StatusOf(slot.side, countRw) == Pass::kClaimed;
    const bool isLocked = isGold && !pass.HasGoldPass();
    slot.claimTag->SetActive(pass.CanClaim(slot.side, countRw));
    for (const Ref<ui::RewardCell>& reward : slot.rewards) {
        // Claimed wins over locked, and a claimed cell then keeps the sprite it has.
        reward->SetState(isClaimed ? State::Claimed : isLocked ? State::Locked : State::Plain);
        if (!isClaimed) reward->GetNode().Get<Image>()->SetSprite(isGold ? "ui/cell_gold" : "ui/cell_teal");
    }
}

void ItemEventPassController::DrawChest() const {
    const bool isClaimed = pass.StatusOf(Side::Gold, countRw) == Pass::kClaimed;
    const bool hasPass = pass.HasGoldPass();
    chest->SetSprite(isClaimed ? "icons/chest_royal_open" : "icons/chest_royal");
    chestButton->SetHue(hasPass ? ui::Hue::Green : ui::Hue::Gold);
    chestButton->SetLabel(Loc(!hasPass ? "shop.gold_pass" : isClaimed ? "common.claimed" : "common.claim"));
    // Without the pass the button stays live to open the offer. With it, only a claimable chest
    // can be tapped, not a locked or claimed one.
    chestButton->SetInteractable(!hasPass || pass.CanClaim(Side::Gold, countRw));
}

void ItemEventPassController::OnTap(Side side, const Node& tapped) {
    // The gold pass is checked first, so a gold reward that lacks both pass and points asks for
    // the pass.
    if (side == Side::Gold && !pass.HasGoldPass()) {
        ui::ShowTooltip(tapped, Loc("pass.needs_gold"));
    } else if (pass.StatusOf(side, countRw) == Pass::kLocked) {
        ui::ShowTooltip(tapped, Loc("pass.needs_points"));
    } else {
        // An already claimed reward also gets here, and Pass::Claim returns at once. The callback
        // runs when the pop-up closes, so it checks that the cell still exists; the dots are
        // refreshed either way.
        pass.Claim(side, countRw, [self = Ref<ItemEventPassController>(this)] {
            if (self) self->SetupData();
            PassController::CheckNoti();
        });
    }
}

}  // namespace game
