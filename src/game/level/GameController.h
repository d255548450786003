#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/config/LevelData.h"

namespace game {

class ComboBarController;
class EndGameItemPanel;
class LevelHud;
class PausePanelController;

/// Runs one level: start, play, up to three continue offers, end. Customers, machines and the bin report into its
/// counters, and it judges the objective, the limit and the condition by them. Play stops only when the limit runs out
/// or the condition breaks, so a player who has met the objective goes on earning.
class GameController : public Component {
public:
    GameController(const LevelData& levelData, bool isTut)
        : levelData(levelData), isTut(isTut), isEvent(levelData.IsEvent()) {}

    // Reports

    void IncreaseGold(int value, bool isCombo);
    void OnFoodServed(int foodId);
    /// A customer has finished at a seat, served or not.
    void OnCustomerServed() { ++totalServerCustomer; }
    void OnCustomerUnserved() { ++totalUnservedCustomer; }
    void OnCustomerLeave() { ++totalCustomerVisited; }
    void OnCustomerGiveHeart();
    void OnFoodBurned(int foodId) { burnedFoods.push_back(foodId); }
    void OnPlayerThrowFood(int foodId) { throwFoods.push_back(foodId); }
    /// Announces the first burn of an attempt in a level that forbids it.
    void SendMessageBurnedViolate(Vec3 machinePosition);
    /// Brings the objective bar up to date, with a pulse of its icon.
    void ScaleObjecttiveIcon();

    // Judgement

    int ObjectiveGain() const;
    bool CheckObjective() const { return ObjectiveGain() >= levelData.Objective(); }
    /// Whether the limit still allows play.
    bool CheckGameLimit() const;
    /// Whether the condition still holds.
    bool CheckGameCondition() const;
    bool IsGameWin() const { return (CheckGameCondition() || isCheat) && CheckObjective(); }
    /// Seconds or customers to go.
    int LimitLeft() const;
    int GetGoldsReward() const;

    // Continue items

    void OnClickAddSeconds(int seconds);
    /// These two raise the limit, and let in a wave of three or of one.
    void OnClickAddCustomer(int customers) { AddCustomers(customers, 3); }
    void OnClickAdd1Customer(int customers) { AddCustomers(customers, 1); }
    void OnClickSecondChance();
    void OnPlayerCancelItemPanel() { waiting = false; }

    // Controls

    /// Starts a level that has waited for its tutorial.
    void ManualStartGameLoop();
    void OnClickPause();
    /// The testers' shortcut: fills the objective and uses up the limit.
    void OnClickCompleteLevel();
    /// The back key.
    void OnHidePanel();
    /// Shows the boosters in force, and reports each as used.
    void DisplayActiveIcon();

    /// The level as analytics name it: chapter, id and state.
    std::string LevelText() const;

    const LevelData levelData;
    const bool isTut;
    const bool isEvent;

    Ref<LevelHud> hud;
    Ref<ComboBarController> comboBar;
    Ref<PausePanelController> pausePanel;
    Ref<EndGameItemPanel> itemPanel;

    bool isPlaying = false;
    bool isEndGame = false;
    /// A continue offer is open.
    bool waiting = false;
    /// Something fills the screen, so that leaving the application after the end need not pause.
    bool isShowAds = false;
    bool isPuddingActive = false;
    bool isCheat = false;

    std::vector<int> servedFoods;
    std::vector<int> throwFoods;
    std::vector<int> burnedFoods;
    int totalUnservedCustomer = 0;
    int totalServerCustomer = 0;
    int totalCustomerVisited = 0;
    int totalGold = 0;
    /// The part of `totalGold` that combos paid.
    int comboGold = 0;
    int totalHeart = 0;
    int itemUsed = 0;
    float playTime = 0;
    /// Whole seconds since the scene started.
    int counterTimePlay = 0;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void OnPause(bool paused) override;

private:
    Routine Countdown();
    Routine GameLoop();
    Routine GameStart();
    Routine GamePlay();
    Routine GameEnd();

    void ReportLevelStart() const;
    void ReportLevelProperties() const;
    bool CanSpawnNewWave() const;
    int ContinueItem() const;
    void AddCustomers(int customers, int waveSize);
    void OnItemApplied();
    void Win();
    void Lose();
    void ReportFirstWin() const;

    /// Continue items as they are applied, then the boosters.
    std::vector<int> activeItems;
    int bonusCustomer = 0;
    int bonusTime = 0;
    bool isSentMessage = false;
};

/// The controller of the level being played. Throws outside a level.
GameController& CurrentGame();

}  // namespace game
