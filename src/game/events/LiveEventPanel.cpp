/*
 * Runs the parts that the timed event panels share. Update() closes the panel once the event's
 * time is up, while the frame's close button goes through CloseAndGoOn() to the next pop-up after
 * a win. The hints and the bar are coroutines that wait frame by frame and note in preferences
 * what was shown. AddInfoLayer() must have run before ShowFirstTutorial(), which polls the layer
 * it creates.
 */
#include "game/events/LiveEventPanel.h"

#include "game/events/Calendar.h"
#include "game/frame/AudioController.h"
#include "game/menu/MainMenuController.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 0.4f;
constexpr float kBetweenTiers = 0.14f;
constexpr float kFrameMargin = 128;

}  // namespace

void LiveEventPanel::Update() {
    // A busy panel is not closed at once; the test is repeated on the next update.
    if (IsOpen() && !IsBusy() && event.SecondsLeft() <= 0) Close();
}

void LiveEventPanel::OnHide() {
    CloseAndGoOn();
}

void LiveEventPanel::CloseAndGoOn() {
    // The chain moves on only if Close() reports success, so a refused close does not advance it.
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
    // Undone only if the call above took it, so a commit that was already held outlasts this wait.
    if (locked) Uncommit();
}

Routine LiveEventPanel::ShowFirstTutorial(Ref<Node> rewards) {
    // The value 1 marks the hints as due. It becomes 2 only in the second hint's callback, so a
    // player who leaves after the first hint sees both again.
    if (Prefs().GetInt(event.tutorialKey) != 1) co_return;
    while (infoLayer->IsActive()) co_await NextFrame();
    co_await Settle();
    ShowHint(event.TextKey("rule1"), prgImg->GetNode(), [this, rewards] { BTN_Click_FirstTut0_DONE(*rewards); });
}

void LiveEventPanel::BTN_Click_FirstTut0_DONE(Node& rewards) const {
    ShowHint(event.TextKey("rule2"), rewards, [key = event.tutorialKey] { Prefs().SetInt(key, 2); });
}

Routine LiveEventPanel::SetFill(TrackProgress progress, int savedTier, int tier, int firstSpan) {
    for (int lvlOld = std::max(savedTier, 0); lvlOld < tier; ++lvlOld) {
        // Passing a tier makes the partial fill of the next one new again, so the step after the
        // loop animates it.
        Prefs().SetInt(kFillShownKey, 0);
        ShowTier(lvlOld);
        const int span = lvlOld == 0 ? firstSpan : progress.Span(lvlOld);
        co_await FillPrgImg(span, span, kFillPerSecond);
        AudioController::PlaySfx("sfx/unlock");
        co_await Seconds(kBetweenTiers);
    }
    ShowTier(tier);
    if (Prefs().GetInt(kFillShownKey) == 0) {
        // Set before the animation, so a panel closed halfway does not replay it on the next
        // visit.
        Prefs().SetInt(kFillShownKey, 1);
        co_await FillPrgImg(progress.fillNow, progress.fillMax, 1);
    }
    prgImg->SetProgress(progress.fillNow, progress.fillMax);
}

Routine LiveEventPanel::FillPrgImg(int points, int span, float countPerSecond) {
    if (points <= 0 || span <= 0) co_return;
    const float target = static_cast<float>(points) / static_cast<float>(span);
    // The bar and its text run at their own pace, and the loop lasts until both are done. For 3 of
    // 10 at a count rate of 1, the bar needs 0.3 / 0.35, about 0.86 seconds, and the text a full
    // second.
    for (float time = 0; time * kFillPerSecond < target || time * countPerSecond < 1; time += Time::Delta()) {
        const float counted = std::min(time * countPerSecond, 1.f) * static_cast<float>(points);
        prgImg->SetProgress(static_cast<int>(counted), span).SetValue(std::min(time * kFillPerSecond, target));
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
    const auto showRules = [this] { BTN_Click_OpenInfoLayer(); };
    btnInfo = ui::AddRoundButton(frame.Footer(), "Info", "icons/info", showRules, ui::Hue::Blue, ui::kSmallRoundSize)
                  .GetNode();
    btnGO = ui::AddButton(frame.Footer(), "Go", Loc("common.play"), [this] { BTN_Click_GO(); }).GetNode();
    AddLiveClock(frame.Footer(), [this] { return CountdownText(); });
    return frame.Content();
}

void LiveEventPanel::AddInfoLayer(const std::array<std::string, 3>& pictures) {
    infoLayer = Body().AddChild("InfoLayer", false).Stretch();
    Node& shade = infoLayer->AddChild("Shade").FillDisplay();
    shade.Add<Image>(ui::kShade);
    shade.Add<TapArea>();
    ui::Frame& frame =
        ui::AddFrame(*infoLayer, {.title = Loc("event.how_to_play"), .size = {1340, 0}, .ribbon = ui::Hue::Blue});
    Node& row = ui::AddRow(frame.Content(), 8);
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (i > 0) ui::AddIcon(row, "icons/arrow_right", 56);
        Node& card = ui::AddCardColumn(row, {350, 0});
        ui::AddShowcase(card, pictures[i], 190);
        // The text keys count from 1, so the first picture goes with rule1, the same text that the
        // first hint shows.
        ui::AddLabel(card, Loc(event.TextKey("rule" + std::to_string(i + 1))), ui::Plain(34), {300, 230});
    }
    ui::AddButton(frame.Footer(), "OK", Loc("common.ok"), [this] { BTN_Click_CloseInfoLayer(); });
}

}  // namespace game
