/*
 * Runs the pause in a level as three pages under one panel, of which one is shown at a time.
 * Opening stops the clock and remembers whether it was already stopped. Boosters are only
 * collected while the panel is open and are started on Continue, so quitting spends none of them.
 * The way out goes from the pause page to the quit page and, with a harvest life at stake, on to
 * the orange page.
 */
#include "game/level/panels/PausePanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/LiveEventTally.h"
#include "game/level/items/GamePlayItemBtn.h"
#include "game/level/offers/GamePlayBuyItemPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr const char* kSource = "pause_panel";

}  // namespace

void PausePanelController::Build() {
    pausePanel = AddPausePage();
    quitPanel = AddQuitPage("icons/energy", "pause.quit_note", [this] { OnClickQuitPopup1(); });
    orangeExitPanel = AddQuitPage("level/results/orange", "pause.harvest_note", [this] { OnClickQuit(); });
}

Node& PausePanelController::AddPausePage() {
    const Loc title("level.number", CurrentGame().levelData.id);
    ui::Frame& frame = ui::AddFrame(Body().AddChild("PausePage"),
                                    {.title = title, .size = {940, 0}, .ribbon = ui::Hue::Teal, .spacing = 40});
    ui::AddLabel(frame.Content(), Loc("pause.boosters"));
    Node& boosters = ui::AddRow(frame.Content(), 30);
    for (const int itemId : kBoosters) {
        ui::AddBox(boosters, {170, 170}, "Booster" + std::to_string(itemId)).Add<GamePlayItemBtn>(itemId, *this);
    }
    ui::AddButton(frame.Footer(), "Quit", Loc("pause.quit"), [this] { OnClickExit(); }, {.hue = ui::Hue::Red});
    ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); });
    // Returns the page, not the frame inside it, because pages are shown and hidden as whole
    // nodes.
    return *frame.GetNode().Parent();
}

Node& PausePanelController::AddQuitPage(const char* icon, const char* messageKey, Action onQuit) {
    Node& page = Body().AddChild("QuitPage");
    ui::Frame& frame =
        ui::AddDialog(page, {.title = Loc("pause.quit_title"), .icon = icon, .message = Loc(messageKey)}).frame;
    ui::AddButton(frame.Footer(), "Quit", Loc("pause.quit"), std::move(onQuit), {.hue = ui::Hue::Red});
    ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); });
    return page;
}

void PausePanelController::OnOpened() {
    // Must be read before the clock is stopped on the next step, or it would be true on every
    // visit.
    wasFrozen = Time::Scale() == 0;
    Time::SetScale(0);
    // The panel is hidden on closing and used again, so the choices of the last visit would
    // otherwise be started a second time.
    activeItems.clear();
    // Hidden first, so that the booster buttons start afresh even if the panel had not quite gone.
    for (Node* page : {pausePanel, quitPanel, orangeExitPanel}) page->SetActive(false);
    pausePanel->SetActive(true);
}

void PausePanelController::ShowPage(Node& page) {
    for (Node* each : {pausePanel, quitPanel, orangeExitPanel}) each->SetActive(each == &page);
    AudioController::PlaySfx(popUpClip);
    // It takes no taps while it grows, so that a double tap cannot run through the confirmation.
    page.SetTakesTaps(false);
    ui::PopIn(page).Call([&page] { page.SetTakesTaps(true); });
}

void PausePanelController::ShowAdsPause() {
    // Opening again while open could make OnOpened find the clock stopped by this very panel, and
    // Continue would then leave the level frozen.
    if (IsOpen()) return;
    DataController::instance->posiAdsShow = "PausePanel";
    const LevelData& level = CurrentGame().levelData;
    const bool isAdDue = AdsController::CanShowIntersAds(level.chapter, level.id, AdsController::kPause);
    Init();
    // The pause has already begun by this point, whether or not an ad follows.
    if (!isAdDue) return;
    AdsController::ShowInterstitial(
        *this, [] { ORVController::AdsLogInterstitial(DataController::instance->GetMaxPassedLevelToInt(), kSource); });
}

void PausePanelController::OnClickOpenBuyItemPanel(int itemId) {
    GamePlayBuyItemPanelController::Spawn(itemId);
}

void PausePanelController::OnClickContinue() {
    if (!Commit()) return;
    // If the game was frozen before the pause, by a continue offer for instance, it stays frozen.
    if (!wasFrozen) Time::SetScale(1);
    // Each entry starts one booster, so an id that was added twice is also spent twice.
    for (const int itemId : activeItems) StartBooster(itemId);
    Close([] { CurrentGame().DisplayActiveIcon(); });
}

// Puts the booster into the level's data and spends it from the player's stock, logging both the
// choice and the use.
void PausePanelController::StartBooster(int itemId) {
    DataController& data = *DataController::instance;
    FirebaseTrackings::LogEventAction(kSource, "boost", itemId);
    LevelDataController::instance->AddItem(itemId);
    ORVController::LogResourceEarn(data.GetMaxPassedLevelToInt(), data.GetItemName(itemId), kSource, 1);
    SpendItem(itemId, kSource);
    LogItemUsed(itemId);
}

void PausePanelController::OnClickQuitPopup1() {
    // Returns without Commit, because the orange page still needs it: committing here would make
    // OnClickQuit refuse.
    if (LiveEventTally::IsHarvestAtStake(CurrentGame().levelData)) return ShowPage(*orangeExitPanel);
    if (Commit()) Quit();
}

void PausePanelController::OnClickQuit() {
    if (!Commit()) return;
    // Reached from the orange page, where the player has been warned. The life is taken before
    // Quit loads the menu.
    LiveEventTally::TakeHarvestLife();
    Quit();
}

// Shared end of both ways out; the callers have already committed.
void PausePanelController::Quit() {
    GameController& game = CurrentGame();
    // Stopped before the clock runs again, so that the game's own routines do not carry on while
    // the menu loads.
    game.StopAllRoutines();
    Time::SetScale(1);
    LevelDataController::instance->ConsumeItems();
    FirebaseTrackings::LogEventAction(kSource, "quit_level", 1);
    // This condition covers just the level log; the event above is logged either way.
    if (IsOnline()) {
        ORVController::LevelLog(game.levelData.chapter, game.levelData.id, LevelTrackingStatus::quit,
                                game.counterTimePlay);
    }
    SceneController::instance->LoadScene(kMainMenuScene, true);
}

}  // namespace game
