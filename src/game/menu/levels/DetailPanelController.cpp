/*
 * Runs the restaurant panel: it opens on a tab, swaps the page's content, keeps the upgrade badges
 * current and moves the hint hand. The level selector is built once and only hidden, while an
 * upgrade tab is created when shown and destroyed when left. RemoveTabs is the common reset
 * between tabs, openings and closing. Once closed, the panel leads on to the quests or to an offer
 * of free gold.
 */
#include "game/menu/levels/DetailPanelController.h"

#include "engine/input/Input.h"
#include "game/ads/AdsController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/level/LiveEventTally.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/hooks/EventHooks.h"
#include "game/menu/hooks/QuestHooks.h"
#include "game/menu/hooks/TutorialHooks.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/menu/upgrades/IngredientUpgradeController.h"
#include "game/menu/upgrades/MachineUpgradeController.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"
#include "platform/Services.h"
#include "platform/net/Reachability.h"

namespace game {

namespace {

constexpr float kOpenDelay = 0.1f;
constexpr float kIdleSeconds = 5;
constexpr int kReplayTutorial = 62;

/// 100 to 499, and mostly under 200.
int DrawFreeGold() {
    const int chance = Random::Range(0, 100);
    // Each comparison adds 1 when true. A chance of 93 passes two of them, so hundreds is 3 and
    // the gold is 300 to 399. Out of 100 draws, about 70 stay in the first hundred and 2 reach the
    // fourth.
    const int hundreds = 1 + (chance >= 70) + (chance >= 90) + (chance >= 98);
    return hundreds * 100 + Random::Range(0, 100);
}

}  // namespace

void DetailPanelController::Build() {
    ui::Frame& frame = ui::AddFrame(
        Body(),
        {.title = " ", .size = {LevelSelector::kSize.x + 128, 0}, .onClose = [this] { OnHide(); }, .spacing = 12});
    frame.GetNode().SetPosition(Vec2{0, -24});
    restaurantName = frame.Title();
    Node& header = ui::AddRow(frame.Content(), 30);
    tabs = ui::AddTabs(
        header,
        {{"LevelsTab", Loc("detail.levels"), "icons/star"},
         {"IngredientsTab", Loc("detail.ingredients"), "icons/objective_dishes"},
         {"MachinesTab", Loc("detail.machines"), "icons/upgrade"}},
        [this](int index) { ShowTab(static_cast<Tab>(kLevelTab + index)); }, 372);
    // The panel hides the HUD's purse.
    purse = ui::AddCounter(header, "Purse", "icons/gold", {}, 290);
    ingredientNotiIcon = ui::AddBadge(TabButton(kIngredientTab));
    machineNotiIcon = ui::AddBadge(TabButton(kMachineTab));
    page = ui::AddBox(frame.Content(), LevelSelector::kSize, "Page");
    levelSelectorController = page->AddChild("LevelSelector", false).Stretch().Add<LevelSelectorController>();
    if (DataController::Instance().IsTestUser()) {
        Node& cheatBtn = ui::AddRoundButton(frame.GetNode(), "Cheat", "icons/key", [this] { CheatKey(); }).GetNode();
        ui::Pin(cheatBtn, anchor::kTopLeft, {22, -26});
    }
    hand = ui::AddHand(Body()).SetActive(false);
    DataController::Instance().onDataChange.Connect(this, [this] {
        purse->CountTo(DataController::Instance().Gold());
        // A frame later, when the upgrade that was paid for has been made.
        After(this, 0, [this] { ShowBadges(); });
    });
}

void DetailPanelController::OpenDetailPanel(Tab tab) {
    Animate(this, "open").Wait(kOpenDelay).Call([this, tab] {
        Open();
        restaurantName->SetText(RestaurantName(DataController::Instance().currentChapter));
        purse->SetValue(DataController::Instance().Gold());
        ShowReplayTutorialIfDue();
        // Clears shownTab, without which ShowTab would return early for the tab shown last and
        // keep the content of the former restaurant.
        RemoveTabs();
        ShowTab(tab);
        // Has to follow Open, because ShowBadges does nothing while the panel is closed.
        ShowBadges();
    });
}

void DetailPanelController::ShowReplayTutorialIfDue() {
    DataController& data = DataController::Instance();
    if (data.HasCompletedTutorial(kReplayTutorial)) return;
    const bool wasShownByOlderVersion = Prefs().GetInt("level6_2_tut") == 1;
    // Due once level 6 of chapter 1 is the next key level and has been won exactly once.
    const bool isDue = data.currentChapter == 1 && data.GetFocusKeyLevel(1) == 6 && data.GetLevelState(1, 6) == 1;
    if (!wasShownByOlderVersion && !isDue) return;
    // Recorded in both cases, so a player who saw it under the old key is not shown it again and
    // later openings stop at the first check.
    data.CompleteTutorial(kReplayTutorial);
    canShowHand = false;
    if (!wasShownByOlderVersion) TutorialHooks::ShowLevel6Replay();
}

void DetailPanelController::ShowBadges() {
    // The delayed call after a data change can arrive when the panel is already closed.
    if (!IsOpen()) return;
    ingredientNotiIcon->SetShown(kIngredients.IsUpgradeAvailable());
    machineNotiIcon->SetShown(kMachines.IsUpgradeAvailable());
}

void DetailPanelController::ShowTab(Tab tab) {
    if (shownTab == tab) return;
    RemoveTabs();
    // Set before Select, so that a call back into ShowTab for the same tab would return at once.
    shownTab = tab;
    tabs->Select(tab - kLevelTab);
    if (tab == kLevelTab) {
        levelSelectorController->Init(DataController::Instance().currentChapter);
    } else if (tab == kIngredientTab) {
        activeUpgradeTab = page->AddChild("Ingredients").Stretch().Add<IngredientUpgradeController>();
    } else {
        activeUpgradeTab = page->AddChild("Machines").Stretch().Add<MachineUpgradeController>();
    }
}

void DetailPanelController::RemoveTabs() {
    shownTab.reset();
    pointedAt = nullptr;
    timeShowHand = 0;
    hand->SetActive(false);
    levelSelectorController->HidePanel();
    // The reference is emptied before the node goes, so Update never asks a dying tab for its next
    // button. Hiding it first takes it off the page at once.
    if (activeUpgradeTab) std::exchange(activeUpgradeTab, nullptr)->GetNode().SetActive(false).Destroy();
}

void DetailPanelController::PointAt(const Node& target) {
    pointedAt = target;
    hand->SetActive(true).SetWorldPosition(target.WorldRect().Centre());
}

void DetailPanelController::Update() {
    // A press ends any hint and restarts the wait. With canShowHand off, the hand still shows for
    // a target given to PointAt, but no longer comes by itself after the idle time.
    if (App().GetInput().AnyPressed() || !(canShowHand || pointedAt)) {
        pointedAt = nullptr;
        timeShowHand = 0;
        // The time adds up only while the hand is hidden, so it appears after 5 seconds without a
        // press and then stays.
        hand->SetActive(false);
    } else if (!hand->IsActive() && (timeShowHand += Time::Delta()) >= kIdleSeconds) {
        hand->SetActive(true);
    }
    if (!hand->IsActive()) return;
    const Node* target = pointedAt;
    if (!target)
        target = activeUpgradeTab ? activeUpgradeTab->NextUsefulButton() : levelSelectorController->NextUsefulButton();
    // Placed anew each frame, so the hand follows a button that moves. If the open tab has no
    // useful button, it points at the level tab instead.
    hand->SetWorldPosition((target ? *target : TabButton(kLevelTab)).WorldRect().Centre());
}

void DetailPanelController::OnHide() {
    Close([this] {
        RemoveTabs();
        // Before the first chapter the quests are revealed and no gold is offered.
        if (DataController::Instance().currentChapter < 1) return QuestHooks::RevealQuests();
        OfferFreeGold();
    });
}

void DetailPanelController::OfferFreeGold() {
    if (hasShowFreeCoin || !MainMenuController::instance->canOpenFreeCoinPanel) return;
    const DataController& data = DataController::Instance();
    // Short of gold means that a ruby upgrade was declined, or that no machine and no ingredient
    // can be upgraded now.
    const bool isShortOfGold = UpgradeWithRubyPanel::TakeDeclined() || (data.GetAllUpgradeableMachines().empty() &&
                                                                        data.GetAllUpgradeableIngredients().empty());
    if (!isShortOfGold || !AdsController::IsRewardVideoAdsReady() || !AdsController::CanShowAds("menuRewardCoin") ||
        !Platform().Network().IsReachable())
        return;
    // Set only when the offer really opens, so a missing video or network leaves the chance for
    // the next closing. After that this panel does not offer again.
    hasShowFreeCoin = true;
    EventHooks::OpenFreeCoinPanel(DrawFreeGold());
}

void DetailPanelController::CheatKey() {
    if (!IsShowDetailLevel()) return;
    // A copy, so it does not depend on currentLevel staying as it is while the win is counted and
    // the selector is set up again.
    const LevelData level = LevelDataController::Instance().currentLevel.value();
    LiveEventTally::CountWin(level, level.ObjectiveType() == ObjectiveCode::Hearts ? level.Objective() : 0);
    // Raises the level by one win. One that is already at kDifficulties stays there.
    DataController::Instance().SetLevelState(level.chapter, level.id,
                                             std::min(level.State() + 1, LevelData::kDifficulties));
    levelSelectorController->Init(level.chapter);
}

}  // namespace game
