/*
 * Shows the track of tiers, runs the bar up to the current one and then offers the unclaimed
 * rewards together. Progress is read once, on construction, and the fill, the claim and the saved
 * tier work from that copy. Build makes a cell per threshold plus the chest, and CheckFillProcess
 * depends on those cells. Claims go through ItemCollectHeartController::Pay, whose changed signal
 * comes back to update the bar's label.
 */
#include "game/events/hearts/CollectHeartPanelController.h"

#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr const char* kRulesSeenKey = "HasOpenCollectHeartFirst";
/// 1 from when reached tiers are found until they are offered.
constexpr const char* kCanCollectKey = "CanCollect_CH";
constexpr Vec2 kBannerSize{1400, 320};

Items RewardOf(int tier) {
    return CollectHeartDataController::Data().GetItemCollectHeartData(tier).Reward();
}

}  // namespace

// demLevelReward must stay a valid cell index: 3 reached tiers give 3, the one being filled, but
// all 20 give 19 because IsComplete takes one off.
CollectHeartPanelController::CollectHeartPanelController(CollectHeartController& menuButton)
    : LiveEventPanel(menuButton),
      progress(CollectHeartController::Progress()),
      demLevelReward(progress.reached - progress.IsComplete()) {}

// While a chest is due, hiding the panel opens its reward instead of closing. Once the chest is
// claimed, hiding works as usual.
void CollectHeartPanelController::OnHide() {
    // The event is over by now, so a chest left behind would be lost.
    if (!IsBusy() && chest->IsDue()) return chest->BTN_Claim_Fruit_Chess_Reward();
    LiveEventPanel::OnHide();
}

void CollectHeartPanelController::OnClosing() {
    Prefs().SetInt(CollectHeartController::kSavedTierKey, demLevelReward);
    LiveEventPanel::OnClosing();
}

Routine CollectHeartPanelController::CheckFillProcess() {
    for (int tier = 0; tier <= demLevelReward; ++tier) CollectHeartItems.at(tier)->Highlight();
    // Set before the fill and cleared just before the offer, so a fill that was cut short leaves
    // the mark for the next opening.
    if (progress.reached > 0) Prefs().SetInt(kCanCollectKey, 1);
    if (!Commit()) co_return;
    co_await NextFrame();  // The track has no length before it is laid out.
    co_await SetFill(progress, Prefs().GetInt(CollectHeartController::kSavedTierKey), demLevelReward, progress.Span(0));
    Uncommit();
    ShowMaxIfFinished();
    if (Prefs().GetInt(kCanCollectKey) == 1) {
        Prefs().SetInt(kCanCollectKey, 0);
        SaveItemCanCollect();
    }
    co_await ShowFirstTutorial(track->GetNode());
}

void CollectHeartPanelController::SaveItemCanCollect() const {
    std::vector<int> tiers;
    std::vector<Items> rewards;
    // Runs to reached, not demLevelReward, so that tier 19 is included when all 20 are reached.
    for (int tier = 0; tier < progress.reached; ++tier) {
        if (!CollectHeartItems.at(tier)->IsDue()) continue;
        tiers.push_back(tier);
        // Puts the highest tier first: tiers 3 and 4 give the rewards of 4, then 3. The tiers list
        // keeps rising order, which is fine because Pay marks them all together.
        rewards.insert(rewards.begin(), RewardOf(tier));
    }
    if (!tiers.empty()) ItemCollectHeartController::Pay(OfferOf(rewards), std::move(tiers));
}

void CollectHeartPanelController::ShowTier(int tier) {
    const Items reward = RewardOf(tier);
    ui::Punch(imgReward->SetReward(reward.itemId, reward.itemQuantity).GetNode());
    track->GlideTo(track->OffsetOf(CollectHeartItems.at(tier)->GetNode()));
}

void CollectHeartPanelController::ShowMaxIfFinished() const {
    if (CollectHeartItems.back()->IsClaimed()) prgImg->Label().SetText(Loc("common.max"));
}

void CollectHeartPanelController::Build() {
    Node& content = AddEventFrame("events/banners/hearts", kBannerSize, ui::Hue::Red);
    btnGO->SetActive(!progress.IsComplete());
    btnInfo->SetActive(!progress.IsComplete());
    ui::AddLabel(*banner, Loc("hearts.intro"), ui::Outlined(42), {760, 130}).GetNode().SetPosition(Vec2{0, 56});
    prgImg = ui::AddProgressBar(*banner, {.size = {680, 72}, .hue = ui::Hue::Red, .icon = "icons/heart"});
    Node& bar = prgImg->GetNode().SetPosition(Vec2{-20, -76});
    imgReward = ui::AddRewardCell(bar, 0, 0, 136).SetState(ui::RewardCell::State::Highlighted);
    ui::Pin(imgReward->GetNode(), anchor::kRight, {30, 0});

    track = ui::AddScrollList(content, "Track", {kBannerSize.x, 320}, ScrollView::Direction::Horizontal, 22);
    Inititems();

    AddInfoLayer({"icons/objective_hearts", event.icon, "icons/gift_gold"});
    // The rules are open at the first build and closed at later ones.
    infoLayer->SetActive(Prefs().GetInt(kRulesSeenKey) == 0);
    Prefs().SetInt(kRulesSeenKey, 1);
}

void CollectHeartPanelController::Inititems() {
    for (int tier = 0; tier < std::ssize(progress.thresholds); ++tier) {
        CollectHeartItems.emplace_back(ItemCollectHeartController::AddTo(track->Content(), tier));
    }
    // Kept out of CollectHeartItems so that back() is the last tier, whose claim shows the "max"
    // label.
    chest = ItemCollectHeartController::AddTo(track->Content(), ItemCollectHeartController::kChest);
    CollectHeartItems.back()->changed.Connect(this, [this] { ShowMaxIfFinished(); });
}

}  // namespace game
