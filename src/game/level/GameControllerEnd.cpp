// The end of a level. It saves nothing: the win panel raises the level's state, and the menu credits the reward.
#include <fmt/format.h>

#include "game/achievements/AchivementController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/MessageManager.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/LiveEventTally.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/panels/EventLosePanel.h"
#include "game/level/panels/EventWinPanelController.h"
#include "game/level/panels/LosePanelController.h"
#include "game/level/panels/PausePanelController.h"
#include "game/level/panels/WinPanelController.h"

namespace game {
namespace {

constexpr float kResultDelaySeconds = 0.35f;
// A quiet piece that rises beneath the result panels once their jingle is over, and plays on until the next music.
constexpr const char* kResultMusic = "music/results";

// Ties a level to the funnel entry logged on its first win. The chapter and id are matched against
// the level, and the other three fields go to FunnelLog unchanged.
struct FunnelStep {
    int chapter;
    int id;
    const char* funnel;
    int priority;
    const char* action;
};

constexpr FunnelStep kFirstWinSteps[] = {
    {1, 2, "Level 1&2", 10, "Complete_level_2"}, {1, 4, "monetize", 3, "complete_level_4"},
    {1, 5, "monetize", 4, "complete_level_5"},   {1, 7, "monetize", 5, "complete_level_7"},
    {1, 8, "monetize", 6, "complete_level_8"},   {1, 10, "monetize", 7, "complete_level_10"},
    {1, 14, "monetize", 8, "complete_level_14"}, {2, 1, "monetize", 9, "complete_level_16"},
    {2, 4, "monetize", 10, "complete_level_20"},
};

}  // namespace

Routine GameController::GameEnd() {
    // Ends the loop in Countdown, and from here on OnPause takes `isShowAds` into account.
    isEndGame = true;
    CustomerFactory::instance->StopSpawn();
    // Read before ConsumeItems runs, so that the list handed to the achievements in Win holds the
    // boosters as they stood during the level.
    const std::vector<int> boosters = ActiveBoosters();
    activeItems.insert(activeItems.end(), boosters.begin(), boosters.end());
    LevelDataController::instance->ConsumeItems();
    MessageManager::SendMessage({TavrenMessageType::OnGameEnd});
    // Judged once, before the waits below, so that the saved result, the panel, the music and the
    // logs agree even if a counter still changes.
    const bool isGameWin = IsGameWin();
    if (!isEvent) PlayerClassifyController::instance->SaveGameResult(isGameWin, itemUsed > 0);

    co_await RealSeconds(kResultDelaySeconds);
    while (pausePanel->IsOpen()) co_await NextFrame();
    // The scale may have changed while the pause page was open, so it is set again before the
    // result appears.
    Time::SetScale(1);
    isGameWin ? Win() : Lose();
    AudioController::PlayMusic(isGameWin ? "music/win" : "music/lose", false, kResultMusic);
    const auto status = isGameWin ? LevelTrackingStatus::win : LevelTrackingStatus::lose;
    ORVController::LevelLog(levelData.chapter, levelData.id, status, counterTimePlay);
    FirebaseTrackings::LogEventLevelEnd(LevelText());
}

void GameController::Win() {
    DataController::instance->IncreaseOneEnergy();
    // The counts can be above 0 in a win, because only the level's own condition is judged: a
    // level that forbids tossing can be won with two foods burned.
    MessageManager::SendMessage({TavrenMessageType::OnWinGame,
                                 {levelData.State(), static_cast<int>(burnedFoods.size()),
                                  static_cast<int>(throwFoods.size()), totalUnservedCustomer}});
    LevelDataController::instance->lastestPassedLevel = levelData;
    if (isEvent) {
        OpenPanel<EventWinPanelController>("EventWinPanel");
    } else {
        AchivementController::CheckAchivementWinAllChapter(levelData.chapter);
        AchivementController::OnWinUseItems(activeItems);
        AchivementController::AddAchivementProgress(AchivementID::Achivement_2, 1);
        // The panel is given the same two figures. An event win leaves both fields as they were.
        LevelDataController::instance->collectedGold = GetGoldsReward();
        LevelDataController::instance->collectedExperience = levelData.GetRewardExperience();
        OpenPanel<WinPanelController>("WinPanel", GetGoldsReward(), levelData.GetRewardExperience());
    }
    ReportFirstWin();
    // After the panel has opened, since it shows the events' progress growing from where it stood.
    LiveEventTally::CountWin(levelData, totalHeart);
}

void GameController::Lose() {
    // Counts losses by level and state: chapter 2, level 5, state 0 adds 1 under the key 2.51.
    AddToPreference(fmt::format("{}.{}{}", levelData.chapter, levelData.id, levelData.State() + 1), 1);
    LiveEventTally::CountLoss(levelData);
    if (isEvent) {
        OpenPanel<EventLosePanel>("EventLosePanel");
    } else {
        AchivementController::AddAchivementProgress(AchivementID::Achivement_2, 0);
        // The last argument tells the two kinds of loss apart: true for a broken condition, false
        // when the condition held but the objective was not met.
        OpenPanel<LosePanelController>("LosePanel", ObjectiveGain(), !CheckGameCondition());
    }
}

void GameController::ReportFirstWin() const {
    // The win panel raises the state, so a state above 0 means an earlier win, and a replay logs
    // nothing.
    if (levelData.State() > 0) return;
    for (const FunnelStep& step : kFirstWinSteps) {
        if (step.chapter != levelData.chapter || step.id != levelData.id) continue;
        // The search goes on after a match, so a level listed in several rows would log each of
        // them.
        ORVController::FunnelLog(step.funnel, step.priority, step.action);
    }
}

}  // namespace game
