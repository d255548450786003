#include "game/events/hearts/CollectHeartPanelController.h"

#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr const char* kRulesSeenKey = "HasOpenCollectHeartFirst";
constexpr Vec2 kBannerSize{1400, 320};

enum TierState { kLocked = 0, kHighlighted = 1, kClaimed = 2 };

std::string StateKey(int tier) {
    return "ch_vip_item_status_" + std::to_string(tier);
}

int StateOf(int tier) {
    return Prefs().GetInt(StateKey(tier));
}

const CollectHeartTier& TierAt(int tier) {
    return CollectHeartDataController::Data().ItemCollectHeart.at(tier);
}

}  // namespace

CollectHeartPanelController::CollectHeartPanelController(CollectHeartController& menuButton)
    : LiveEventPanel(menuButton),
      progress(menuButton.Progress()),
      demLevelReward(progress.reached - progress.IsComplete()) {}

void CollectHeartPanelController::OnClosing() {
    Prefs().SetInt(CollectHeartController::kSavedTierKey, demLevelReward);
    LiveEventPanel::OnClosing();
}

Routine CollectHeartPanelController::CheckFillProcess() {
    for (int tier = 0; tier <= demLevelReward; ++tier) {
        if (StateOf(tier) != kClaimed) Prefs().SetInt(StateKey(tier), kHighlighted);
    }
    DrawCells();
    if (!Commit()) co_return;
    co_await NextFrame();  // The track has no length before it is laid out.
    co_await SetFill(progress, Prefs().GetInt(CollectHeartController::kSavedTierKey), demLevelReward);
    Uncommit();
    CollectItems(0, demLevelReward);
    co_await ShowFirstTutorial(track->GetNode());
}

void CollectHeartPanelController::CollectItems(int first, int last) {
    std::vector<int> tiers;
    std::vector<Items> rewards;
    for (int tier = first; tier <= last && tier < progress.reached; ++tier) {
        if (StateOf(tier) == kClaimed) continue;
        tiers.push_back(tier);
        rewards.insert(rewards.begin(), TierAt(tier).Reward());
    }
    if (tiers.empty()) return;

    RewardOffer offer = OfferOf(rewards);
    const bool endsEvent = progress.IsComplete() && tiers.back() == demLevelReward;
    offer.onClose = [self = Ref<CollectHeartPanelController>(this), tiers, endsEvent, doneKey = event.doneKey] {
        for (const int tier : tiers) Prefs().SetInt(StateKey(tier), kClaimed);
        if (endsEvent) Prefs().SetInt(doneKey, 1);
        if (self) self->DrawCells();
    };
    RewardPanelController::Init(std::move(offer));
}

void CollectHeartPanelController::ShowTier(int tier) {
    const Items reward = TierAt(tier).Reward();
    ui::Punch(imgReward->SetReward(reward.itemId, reward.itemQuantity).GetNode());
    track->GlideTo(track->OffsetOf(*CollectHeartItems.at(tier)->GetNode().Parent()));
}

void CollectHeartPanelController::DrawCells() const {
    using State = ui::RewardCell::State;
    for (int tier = 0; tier < std::ssize(CollectHeartItems); ++tier) {
        const int state = StateOf(tier);
        ui::RewardCell& cell = *CollectHeartItems[tier];
        cell.SetState(state == kClaimed ? State::Claimed : state == kHighlighted ? State::Highlighted : State::Locked);
        cell.Picture().GetNode().Get<ui::Motion>()->SetEnabled(state == kHighlighted);
    }
    if (progress.IsComplete() && StateOf(demLevelReward) == kClaimed) prgImg->Label().SetText(Loc("common.max"));
}

void CollectHeartPanelController::Build() {
    Node& content = AddEventFrame("events/banners/hearts", kBannerSize, ui::Hue::Red);
    btnGO->SetActive(!progress.IsComplete());
    ui::AddLabel(*banner, Loc("hearts.intro"), ui::Outlined(42), {760, 130}).GetNode().SetPosition(Vec2{0, 56});
    prgImg = ui::AddProgressBar(*banner, {.size = {680, 72}, .hue = ui::Hue::Red, .icon = "icons/heart"});
    Node& bar = prgImg->GetNode().SetPosition(Vec2{-20, -76});
    imgReward = ui::AddRewardCell(bar, 0, 0, 136).SetState(ui::RewardCell::State::Highlighted);
    ui::Pin(imgReward->GetNode(), anchor::kRight, {30, 0});

    track = ui::AddScrollList(content, "Track", {kBannerSize.x, 320}, ScrollView::Direction::Horizontal, 22);
    for (int tier = 0; tier < std::ssize(progress.thresholds); ++tier) AddCell(tier);

    AddInfoLayer({"icons/objective_hearts", event.icon, "icons/gift_gold"});
    infoLayer->SetActive(Prefs().GetInt(kRulesSeenKey) == 0);
    Prefs().SetInt(kRulesSeenKey, 1);
}

void CollectHeartPanelController::AddCell(int tier) {
    Node& column = ui::AddColumn(track->Content(), 4).SetName("Tier" + std::to_string(tier));
    Node& heart = ui::AddIcon(column, "icons/heart", 84).GetNode().SetAlpha(tier <= demLevelReward ? 1 : 0.6f);
    ui::AddLabel(heart, tier + 1, ui::kCaption).GetNode().SetPosition(Vec2{0, 4});
    const Items reward = TierAt(tier).Reward();
    ui::RewardCell& cell = ui::AddRewardCell(column, reward.itemId, reward.itemQuantity, 196);
    ui::Sway(cell.Picture().GetNode(), 5, 1);
    ui::MakeTappable(cell.GetNode(), [this, tier] { CollectItems(tier, tier); });
    CollectHeartItems.emplace_back(cell);
}

}  // namespace game
