#include "game/events/LiveEventPanel.h"

#include "game/events/Calendar.h"
#include "game/frame/AudioController.h"
#include "game/menu/MainMenuController.h"

namespace game {

namespace {

/// 1 once the partial fill of the current tier was shown. All tracks share it.
constexpr const char* kFillShownKey = "RewardFirstly";
constexpr float kSettleSeconds = 0.4f;
constexpr float kBetweenTiers = 0.14f;
constexpr float kFrameMargin = 128;

}  // namespace

void LiveEventPanel::Update() {
    if (IsOpen() && !IsBusy() && event.SecondsLeft() <= 0) Close();
}

void LiveEventPanel::OnHide() {
    if (!IsBusy() && Close()) MainMenuController::ContinueChainAfterWin();
}

void LiveEventPanel::BTN_Click_GO() {
    if (Close()) MainMenuController::instance->OnOpenMaxResInZone();
}

std::string LiveEventPanel::CountdownText() const {
    return TimeLeft(event.SecondsLeft()).Full();
}

Routine LiveEventPanel::Settle() {
    const bool locked = Commit();
    co_await RealSeconds(kSettleSeconds);
    if (locked) Uncommit();
}

Routine LiveEventPanel::ShowFirstTutorial(Ref<Node> rewards) {
    if (Prefs().GetInt(event.tutorialKey) != 1) co_return;
    while (infoLayer->IsActive()) co_await NextFrame();
    co_await Settle();
    ShowHint(event.TextKey("rule1"), prgImg->GetNode(), [this, rewards] {
        ShowHint(event.TextKey("rule2"), *rewards, [key = event.tutorialKey] { Prefs().SetInt(key, 2); });
    });
}

Routine LiveEventPanel::SetFill(TrackProgress progress, int savedTier, int tier) {
    for (int lvlOld = std::max(savedTier, 0); lvlOld < tier; ++lvlOld) {
        Prefs().SetInt(kFillShownKey, 0);
        ShowTier(lvlOld);
        co_await FillBar(progress.Span(lvlOld), progress.Span(lvlOld));
        AudioController::PlaySfx("sfx/unlock");
        co_await Seconds(kBetweenTiers);
    }
    ShowTier(tier);
    if (Prefs().GetInt(kFillShownKey) == 0) {
        Prefs().SetInt(kFillShownKey, 1);
        co_await FillBar(progress.fillNow, progress.fillMax);
    }
    prgImg->SetProgress(progress.fillNow, progress.fillMax);
}

Routine LiveEventPanel::FillBar(int points, int span) {
    const auto whole = static_cast<float>(span);
    for (float share = 0; share * whole < static_cast<float>(points); share += kFillPerSecond * Time::Delta()) {
        prgImg->SetProgress(static_cast<int>(share * whole), span).SetValue(share);
        co_await NextFrame();
    }
    prgImg->SetProgress(points, span);
}

Node& LiveEventPanel::AddEventFrame(std::string_view bannerSprite, Vec2 bannerSize, ui::Hue ribbon) {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc(event.TextKey("title")),
                                             .size = {bannerSize.x + kFrameMargin, 0},
                                             .onClose = [this] { OnHide(); },
                                             .ribbon = ribbon,
                                             .spacing = 10});
    banner = ui::AddPicture(frame.Content(), bannerSprite, bannerSize).GetNode();
    ui::AddRoundButton(
        frame.Footer(), "Info", "icons/info", [this] { infoLayer->SetActive(true); }, ui::Hue::Blue, 104);
    btnGO = ui::AddButton(frame.Footer(), "Go", Loc("common.play"), [this] { BTN_Click_GO(); }).GetNode();
    AddLiveClock(frame.Footer(), [this] { return CountdownText(); });
    return frame.Content();
}

void LiveEventPanel::AddInfoLayer(const std::array<std::string, 3>& pictures) {
    infoLayer = Body().AddChild("InfoLayer", false).Stretch();
    Node& shade = infoLayer->AddChild("Shade").FillScreen();
    shade.Add<Image>(ui::kShade);
    shade.Add<TapArea>();
    ui::Frame& frame =
        ui::AddFrame(*infoLayer, {.title = Loc("event.how_to_play"), .size = {1340, 0}, .ribbon = ui::Hue::Blue});
    Node& row = ui::AddRow(frame.Content(), 8);
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0) ui::AddIcon(row, "icons/arrow_right", 56);
        Node& card = ui::AddCardColumn(row, {350, 0});
        ui::AddShowcase(card, pictures[i], 190);
        ui::AddLabel(card, Loc(event.TextKey("rule" + std::to_string(i + 1))), ui::Plain(34), {300, 230});
    }
    ui::AddButton(frame.Footer(), "OK", Loc("common.ok"), [this] { infoLayer->SetActive(false); });
}

}  // namespace game
