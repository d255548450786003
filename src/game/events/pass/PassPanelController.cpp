/*
 * Runs the track panel of a pass. Build unlocks the reached tiers and lays out header and columns;
 * once the panel is open, CheckFillProcess scrolls to the tier seen last time, fills the bar and
 * moves the padlock on. The tier reached is saved on closing, which is how the next opening knows
 * what to animate. Buying the gold pass from here redraws the columns and springs their padlocks
 * off. The derived classes supply the mascot's poses and what happens on leaving.
 */
#include "game/events/pass/PassPanelController.h"

#include "engine/animation/Rig.h"
#include "game/events/pass/GoldPassPanelController.h"
#include "game/frame/AudioController.h"

namespace game {

namespace {

constexpr Vec2 kBannerSize{1632, 240};
/// What the bar counts to on the first tier, whose points are a gift.
constexpr int kFirstTierSpan = 2;

void AddSideLabel(Node& parent, const char* icon, const char* textKey, const char* card) {
    Node& label = ui::AddPicture(parent, card, {190, ItemEventPassController::kRewardSize}).GetNode();
    ui::AddIcon(label, icon, 96).GetNode().SetPosition(Vec2{0, 28});
    ui::AddLabel(label, Loc(textKey), ui::kCaption, {170, 66}).GetNode().SetPosition(Vec2{0, -44});
}

}  // namespace

void PassPanelController::OnHide() {
    // The offer opened from the track has no panel type of its own, so the track passes the
    // request on to it while it is open.
    if (offer && offer->IsOpen()) return offer->OnHide();
    Leave();
}

void PassPanelController::OnClosing() {
    Prefs().SetInt(pass.savedTierKey, demLevelReward);
    LiveEventPanel::OnClosing();
}

void PassPanelController::OpenPackPanel() {
    offer = OpenPanel<GoldPassPanelController>("GoldPassPanel", pass, false);
    offer->closed.Connect(this, [this] {
        // The offer also closes without a purchase, and then nothing changes.
        if (!pass.HasGoldPass()) return;
        AudioController::PlaySfx("sfx/unlock");
        // The cells are redrawn as unlocked before the loose padlocks fly off them.
        ShowGoldPass();
        for (const Ref<ItemEventPassController>& cell : EventPassItems) cell->PlayUnlock();
    });
}

Routine PassPanelController::CheckFillProcess() {
    const TrackProgress progress = pass.Progress();
    // Set before the first wait, so that closing the panel early still saves the right tier.
    if (!progress.IsComplete()) demLevelReward = progress.reached;
    // This routine never ends, so it is started on its own and not awaited.
    StartRoutine(SetAnimationPellam());
    StartRoutine(ShowFirstTutorial(track->GetNode()));
    co_await NextFrame();  // The track has no length before it is laid out.
    if (progress.IsComplete()) co_return ShowTopTier();

    const int savedTier = std::max(Prefs().GetInt(pass.savedTierKey), 0);
    const bool hasClimbed = savedTier < demLevelReward;
    const bool isLockNew = hasClimbed || Prefs().GetInt(kFillShownKey) == 0;
    // Starts one column before the tier seen last, or before the reached one if that is lower, and
    // never before column 0. With 3 saved and 5 reached, the track starts at column 2, the lock on
    // column 3 springs off, and after the fill a new one drops in on column 5.
    track->SetOffset(
        track->OffsetOf(EventPassItems.at(std::max(std::min(savedTier, demLevelReward) - 1, 0))->GetNode()));
    if (hasClimbed) EventPassItems.at(savedTier)->PlayUnlockRw();
    co_await SetFill(progress, savedTier, demLevelReward, kFirstTierSpan);
    EventPassItems.at(demLevelReward)->ShowLock(isLockNew);
}

void PassPanelController::ShowTopTier() {
    prgImg->SetValue(1).Label().SetText(Loc("common.max"));
    txtLevelReward->GetNode().Parent()->SetActive(false);
    btnGO->SetActive(false);
    track->SetNormalizedPosition(1);
    constexpr int kTopTier = PassData::kTiers - 1;
    const std::string shownKey = pass.topShownPrefix + std::to_string(kTopTier);
    // The rest plays once per pass: the flag is stored before the animation starts, and later
    // openings stop here.
    if (Prefs().GetInt(shownKey) != 0) return;
    Prefs().SetInt(shownKey, 1);
    EventPassItems.at(kTopTier)->PlayUnlockRw();
    ui::ThrowConfetti();
}

void PassPanelController::ShowTier(int tier) {
    txtLevelReward->SetText(tier);
    ui::Punch(*txtLevelReward->GetNode().Parent());
    // The row follows the bar only until the player takes hold of it.
    if (track->IsMoving()) return;
    // Tier 5 brings column 4 into place, the last one reached; tier 0 stays at column 0.
    track->GlideTo(track->OffsetOf(EventPassItems.at(std::max(tier - 1, 0))->GetNode()));
}

Routine PassPanelController::SetAnimationPellam() {
    for (;;) {
        for (const Pose& pose : MascotCycle()) {
            mascot->Get<Rig>()->Loop(pose.clip);
            co_await RealSeconds(pose.seconds);
        }
    }
}

void PassPanelController::ShowGoldPass() {
    // The button and the label share one corner of the banner, so exactly one of them is shown.
    btnOpenGoldPassPanel->SetActive(!pass.HasGoldPass());
    txtOpenedGoldPassPanel->SetActive(pass.HasGoldPass());
    for (const Ref<ItemEventPassController>& cell : EventPassItems) cell->SetupData();
}

void PassPanelController::Build() {
    // Must come before the columns are made: they read the statuses as they are built, and a
    // rail's colour is not updated afterwards.
    pass.UnlockReachedTiers();
    Node& content = AddEventFrame(pass.banner, kBannerSize, pass.ribbon);
    AddHeader();
    Inititems(content);
    AddInfoLayer({pass.icon, "icons/gift_teal", "icons/crown"});
    // Comes last, as it needs the header's button and label and the finished columns.
    ShowGoldPass();
}

void PassPanelController::AddHeader() {
    mascot = banner->AddChild("Mascot").SetPosition(Vec2{-680, -112}).SetScale(0.46f);
    mascot->Add<Rig>("chef", pass.mascotSkin);

    prgImg = ui::AddProgressBar(*banner, {.size = {620, 68}, .hue = ui::Hue::Gold, .icon = pass.icon});
    Node& bar = prgImg->GetNode().SetPosition(Vec2{-90, -62});
    Node& badge = ui::Pin(ui::AddIcon(bar, "ui/round_teal", 96).GetNode(), anchor::kRight);
    txtLevelReward = ui::AddLabel(badge, 0, ui::kNumber);

    const Vec2 corner{600, -48};
    const ui::ButtonOptions gold{.hue = ui::Hue::Gold, .icon = "icons/crown", .size = {380, 112}};
    btnOpenGoldPassPanel = ui::AddButton(
                               *banner, "GoldPass", Loc("shop.gold_pass"), [this] { OpenPackPanel(); }, gold)
                               .GetNode()
                               .SetPosition(corner);
    txtOpenedGoldPassPanel =
        ui::AddLabel(*banner, Loc("pass.activated"), ui::Outlined(42), gold.size).GetNode().SetPosition(corner);
}

void PassPanelController::Inititems(Node& parent) {
    Node& row = ui::AddRow(parent, 12);
    // The spacing equals the height of a rail, so each label stands level with its row of rewards.
    Node& labels = ui::AddColumn(row, ItemEventPassController::kRailHeight);
    AddSideLabel(labels, "icons/crown", "shop.gold_pass", "ui/button_gold");
    AddSideLabel(labels, pass.icon, "common.free", "ui/button_teal");
    // The 202 taken off is the label's width of 190 plus the row's gap of 12.
    track = ui::AddScrollList(row, "Track", {kBannerSize.x - 202, 480}, ScrollView::Direction::Horizontal, 24);
    // Columns are added in tier order, so an index into EventPassItems is the tier itself, with
    // the chest last at 30.
    for (int tier = 0; tier <= Pass::kChest; ++tier) {
        EventPassItems.emplace_back(
            ItemEventPassController::AddTo(track->Content(), pass, tier, [this] { OpenPackPanel(); }));
    }
}

std::span<const PassPanelController::Pose> EventPassPanelController::MascotCycle() const {
    // Static, because the returned span only points at the array. One round takes 22.67 seconds.
    static constexpr Pose kCycle[] = {{"idle", 5}, {"talk", 5}, {"idle", 5}, {"point", 5}, {"wave", 2.67f}};
    return kCycle;
}

std::span<const PassPanelController::Pose> ChristmasNightPanelController::MascotCycle() const {
    static constexpr Pose kCycle[] = {{"wave", 5}, {"idle", 5}, {"talk", 5.67f}};
    return kCycle;
}

}  // namespace game
