#include "game/events/pass/PassPanelController.h"

#include "engine/animation/Rig.h"
#include "game/events/pass/GoldPassPanelController.h"
#include "game/frame/AudioController.h"

namespace game {

namespace {

constexpr Vec2 kBannerSize{1632, 240};
constexpr float kMascotClipSeconds = 5;

void AddSideLabel(Node& parent, const char* icon, const char* textKey, const char* card) {
    Node& label = ui::AddPicture(parent, card, {190, PassCell::kRewardSize}).GetNode();
    ui::AddIcon(label, icon, 96).GetNode().SetPosition(Vec2{0, 28});
    ui::AddLabel(label, Loc(textKey), ui::kCaption, {170, 66}).GetNode().SetPosition(Vec2{0, -44});
}

}  // namespace

void PassPanelController::OnHide() {
    if (offer && offer->IsOpen()) return offer->OnHide();
    if (pass.continuesChain) return LiveEventPanel::OnHide();
    Close();
}

void PassPanelController::OnClosing() {
    Prefs().SetInt(pass.savedTierKey, demLevelReward);
    LiveEventPanel::OnClosing();
}

void PassPanelController::OpenPackPanel() {
    offer = OpenPanel<GoldPassPanelController>("GoldPassPanel", pass, false);
    offer->closed.Connect(this, [this] {
        if (!pass.HasGoldPass()) return;
        AudioController::PlaySfx("sfx/unlock");
        ShowGoldPass();
    });
}

Routine PassPanelController::CheckFillProcess() {
    const TrackProgress progress = pass.Progress();
    if (!progress.IsComplete()) demLevelReward = progress.reached;
    StartRoutine(SetAnimationPellam());
    StartRoutine(ShowFirstTutorial(track->GetNode()));
    co_await NextFrame();  // The track has no length before it is laid out.
    if (!progress.IsComplete()) {
        co_await SetFill(progress, Prefs().GetInt(pass.savedTierKey), demLevelReward);
        co_return;
    }
    prgImg->SetValue(1).Label().SetText(Loc("common.max"));
    txtLevelReward->GetNode().Parent()->SetActive(false);
    btnGO->SetActive(false);
    track->SetNormalizedPosition(1);
    if (Prefs().GetInt(pass.topShownKey) == 0) ui::ThrowConfetti();
    Prefs().SetInt(pass.topShownKey, 1);
}

void PassPanelController::ShowTier(int tier) {
    txtLevelReward->SetText(tier);
    ui::Punch(*txtLevelReward->GetNode().Parent());
    // The row follows the bar only until the player takes hold of it.
    if (track->IsMoving()) return;
    track->GlideTo(track->OffsetOf(cells.at(std::max(tier - 1, 0))->GetNode()));
}

Routine PassPanelController::SetAnimationPellam() {
    constexpr std::array kClips{"wave", "idle", "point", "idle"};
    for (size_t i = 0;; ++i) {
        mascot->Get<Rig>()->Loop(kClips[i % kClips.size()]);
        co_await RealSeconds(kMascotClipSeconds);
    }
}

void PassPanelController::ShowGoldPass() {
    btnOpenGoldPassPanel->SetActive(!pass.HasGoldPass());
    txtOpenedGoldPassPanel->SetActive(pass.HasGoldPass());
    for (const Ref<PassCell>& cell : cells) cell->SetupData();
}

void PassPanelController::Build() {
    pass.UnlockReachedTiers();
    Node& content = AddEventFrame(pass.banner, kBannerSize, pass.ribbon);
    AddHeader();
    AddTrack(content);
    AddInfoLayer({pass.icon, "icons/gift_teal", "icons/crown"});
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
    txtOpenedGoldPassPanel = ui::AddLabel(*banner, Loc("pass.activated"), ui::Outlined(42, ui::kGold), gold.size)
                                 .GetNode()
                                 .SetPosition(corner);
}

void PassPanelController::AddTrack(Node& parent) {
    Node& row = ui::AddRow(parent, 12);
    Node& labels = ui::AddColumn(row, PassCell::kRailHeight);
    AddSideLabel(labels, "icons/crown", "shop.gold_pass", "ui/button_gold");
    AddSideLabel(labels, pass.icon, "common.free", "ui/button_teal");
    track = ui::AddScrollList(row, "Track", {kBannerSize.x - 202, 480}, ScrollView::Direction::Horizontal, 24);
    for (int tier = 0; tier <= Pass::kChest; ++tier) {
        cells.emplace_back(PassCell::AddTo(track->Content(), pass, tier, [this] { OpenPackPanel(); }));
    }
}

}  // namespace game
