/*
 * Runs a level as coroutines: a start delay, frames of play, continue offers while the level is
 * not won, then the end. Outside reports change the counters, and the limit and condition checks
 * read them each frame to decide when play stops. Play stops with the time scale at 0, so the
 * offer loop polls in real time, and the scale returns to 1 before play or the end goes on. The
 * item handlers raise `itemUsed` and clear `waiting`, which is how the loop tells an applied item
 * from a declined offer.
 */
#include "game/level/GameController.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "game/achievements/AchivementController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/MessageManager.h"
#include "game/frame/UIController.h"
#include "game/kitchen/machines/Machine.h"
#include "game/level/LevelContext.h"
#include "game/level/customers/CustomerController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/hud/ComboBarController.h"
#include "game/level/hud/GoalsTarget.h"
#include "game/level/hud/LevelHud.h"
#include "game/level/offers/EndGameItemPanel.h"
#include "game/level/panels/PausePanelController.h"
#include "game/menu/zones/Zones.h"

namespace game {
namespace {

constexpr float kStartSeconds = 3;
constexpr float kLastCustomerSeconds = 1;
constexpr float kExitSeconds = 0.35f;
constexpr float kOfferPollSeconds = 0.1f;
constexpr int kMostContinues = 3;
/// The second chance also saves food that is this close to burning.
constexpr float kNearlyBurnedSeconds = 1;
constexpr int kGoldPerHeart = 10;
constexpr int kGoldPerDish = 5;

std::string MusicOf(const LevelData& level) {
    // The event restaurants borrow the tunes of the later zones.
    const int zone = level.IsEvent() ? level.chapter - kFirstEventChapter + 1 : Zones::Of(level.chapter);
    // The names count one above the zone index: the first event chapter gives zone 1 and plays
    // music/zone2, the second plays music/zone3.
    return fmt::format("music/zone{}", zone + 1);
}

void RescueFood() {
    for (Machine* machine : FindAll<Machine>()) {
        // Finished food with a second or less left is put back as well, or it could burn just
        // after play resumes and break the condition again.
        const bool isNearlyBurned =
            machine->state == MachineStates::Completed && machine->timeRemain <= kNearlyBurnedSeconds;
        if (machine->state == MachineStates::Burned || isNearlyBurned) machine->BackToWorkingStatus();
    }
}

}  // namespace

GameController& CurrentGame() {
    return *Ref<GameController>(Find<GameController>());
}

void GameController::OnCreated() {
    App().GetInput().SetMultiTouch(true);
}

void GameController::OnStarted() {
    UIController::ClearStack();
    StartRoutine(Countdown());
    AudioController::PlayMusic(MusicOf(levelData), true);
    hud->DisplayGameLimit(LimitLeft());
    DisplayActiveIcon();
    ReportLevelStart();
    // A tutorial level already shows its limit and counts its seconds, but no wave comes and the
    // back key stays off until ManualStartGameLoop.
    if (isTut) {
        UIController::SetCanBack(false);
    } else {
        StartRoutine(GameLoop());
    }
}

void GameController::ManualStartGameLoop() {
    UIController::SetCanBack(true);
    StartRoutine(GameLoop());
}

void GameController::Update() {
    // The first level of a restaurant cannot be backed out of.
    if (App().GetInput().BackReleased() && levelData.id >= 2) OnHidePanel();
}

void GameController::OnHidePanel() {
    UIController::GoBack(UIController::Place::Level, [this] {
        // While a hint has frozen the game, the pause page would open out of reach beneath it.
        if (Time::Scale() != 0 || waiting) pausePanel->Init();
    });
}

void GameController::OnPause(bool) {
    // The page stays shut while time stands still, and after the end of a non-tutorial level while
    // `isShowAds` is set. A tutorial level disregards that flag.
    if (Time::Scale() != 0 && (!isShowAds || !isEndGame || isTut)) pausePanel->Init();
}

void GameController::OnClickPause() {
    pausePanel->ShowAdsPause();
}

Routine GameController::Countdown() {
    // GameEnd sets the flag that ends this loop. The count includes the start delay and is logged
    // with the result.
    while (!isEndGame) {
        co_await Seconds(1);
        ++counterTimePlay;
    }
}

Routine GameController::GameLoop() {
    co_await GameStart();
    co_await GamePlay();
    while (itemUsed < kMostContinues && !IsGameWin()) {
        // A cancelled offer leaves `itemUsed` as it was, so an unchanged count after the wait ends
        // the level. The count covers the whole level: once the third item is applied, one more
        // stretch of play follows and then the end, won or not.
        const int usedBefore = itemUsed;
        waiting = true;
        itemPanel->Init(ContinueItem());
        while (waiting || pausePanel->IsOpen()) co_await RealSeconds(kOfferPollSeconds);
        if (itemUsed == usedBefore) break;
        Time::SetScale(1);
        co_await GamePlay();
    }
    Time::SetScale(1);
    co_await GameEnd();
}

Routine GameController::GameStart() {
    GoalsTarget::ShowBanner(hud->GetNode(), levelData);
    co_await Seconds(kStartSeconds);
    playTime = 0;
    ReportLevelProperties();
    // The first wave comes from here under either kind of limit. CanSpawnNewWave lets later ones
    // in only under a time limit.
    CustomerFactory::instance->SpawnWave();
}

Routine GameController::GamePlay() {
    isPlaying = true;
    while (true) {
        // While the pudding is active `playTime` stands still, so a time limit does not run down
        // although play goes on.
        if (!isPuddingActive) playTime += Time::Delta();
        if (CanSpawnNewWave()) CustomerFactory::instance->SpawnWave();
        // Updated before the checks, so the display already holds the value that ends play.
        hud->DisplayGameLimit(LimitLeft());
        if (!CheckGameLimit() || !CheckGameCondition()) break;
        co_await NextFrame();
    }
    // A used-up customer limit gets one more second before play counts as over. A broken condition
    // with customers still to go skips it.
    if (levelData.LimitType() == LimitCode::Customers && !CheckGameLimit()) co_await Seconds(kLastCustomerSeconds);
    isPlaying = false;
    co_await Seconds(kExitSeconds);
    Time::SetScale(0);
}

bool GameController::CanSpawnNewWave() const {
    return !CustomerFactory::instance->isWorking && levelData.LimitType() == LimitCode::Seconds && CheckGameLimit();
}

int GameController::ContinueItem() const {
    // The broken condition comes first, since more seconds or customers could not help:
    // CheckGameCondition would stop play again in the first frame. If the limit has run out too,
    // play after the second chance stops at once, and the next offer is for the limit.
    if (!CheckGameCondition()) return ItemType::Second_Chance;
    return levelData.LimitType() == LimitCode::Seconds ? ItemType::Add_Seconds : ItemType::Add_Customers;
}

void GameController::IncreaseGold(int value, bool isCombo) {
    totalGold += value;
    if (isCombo) comboGold += value;
}

void GameController::OnFoodServed(int foodId) {
    servedFoods.push_back(foodId);
    comboBar->SetCombo(comboBar->Combo() + 1);
}

void GameController::OnCustomerGiveHeart() {
    ++totalHeart;
    AchivementController::OnCollectLike();
    MessageManager::SendMessage({TavrenMessageType::OnHeartReceived});
}

void GameController::SendMessageBurnedViolate(Vec3 machinePosition) {
    // The flag is set in the same step that tests it, so later burns stay silent until
    // OnClickSecondChance clears it.
    if (std::exchange(isSentMessage, true)) return;
    AnnounceViolation(machinePosition);
}

void GameController::ScaleObjecttiveIcon() {
    hud->UpdateObjectiveGain(ObjectiveGain());
}

int GameController::ObjectiveGain() const {
    switch (levelData.ObjectiveType()) {
        case ObjectiveCode::Gold: return totalGold;
        case ObjectiveCode::Hearts: return totalHeart;
        case ObjectiveCode::Dishes: return static_cast<int>(servedFoods.size());
        default: return 0;
    }
}

// A gold objective pays `totalGold`, which already contains the combo gold. Otherwise combo gold
// is added to a rate: 30 combo gold with 12 hearts pays 30 + 10 * 12 = 150, and with 20 dishes 30
// + 5 * 20 = 130.
int GameController::GetGoldsReward() const {
    switch (levelData.ObjectiveType()) {
        case ObjectiveCode::Gold: return totalGold;
        case ObjectiveCode::Hearts: return comboGold + kGoldPerHeart * totalHeart;
        case ObjectiveCode::Dishes: return comboGold + kGoldPerDish * ObjectiveGain();
        default: return 0;
    }
}

int GameController::LimitLeft() const {
    switch (levelData.LimitType()) {
        // Played time is cut to whole seconds: of a limit of 60, 59.9 played still leaves 1, and
        // 60.0 leaves 0.
        case LimitCode::Seconds: return std::max(0, levelData.Limit() + bonusTime - static_cast<int>(playTime));
        case LimitCode::Customers: return levelData.Limit() + bonusCustomer - totalServerCustomer;
        default: return 0;
    }
}

bool GameController::CheckGameLimit() const {
    const LimitCode limit = levelData.LimitType();
    // A level with another kind of limit never runs out. Without the first test its LimitLeft of 0
    // would end play in the first frame.
    return (limit != LimitCode::Seconds && limit != LimitCode::Customers) || LimitLeft() > 0;
}

bool GameController::CheckGameCondition() const {
    switch (levelData.ConditionType()) {
        case ConditionCode::NoBurn: return burnedFoods.empty();
        case ConditionCode::NoToss: return throwFoods.empty();
        case ConditionCode::NoUnserved: return totalUnservedCustomer == 0;
        default: return true;
    }
}

void GameController::OnClickAddSeconds(int seconds) {
    // The clock is not turned back; the limit grows instead. With 60 of 60 seconds played, a bonus
    // of 15 leaves 15.
    bonusTime += seconds;
    activeItems.push_back(ItemType::Add_Seconds);
    OnItemApplied();
}

void GameController::AddCustomers(int customers, int waveSize) {
    bonusCustomer += customers;
    // The wave has to be let in here, because CanSpawnNewWave refuses under a customer limit.
    CustomerFactory::instance->SpawnAdditionWave(waveSize);
    activeItems.push_back(ItemType::Add_Customers);
    OnItemApplied();
}

// CheckGameCondition reads these lists and the unserved count, so the one that broke the condition
// must be emptied before play resumes, or GamePlay would stop in its first frame.
void GameController::OnClickSecondChance() {
    if (levelData.ConditionType() == ConditionCode::NoBurn) {
        RescueFood();
        burnedFoods.clear();
    } else if (levelData.ConditionType() == ConditionCode::NoUnserved) {
        for (CustomerController* customer : CustomerFactory::instance->activeCustomers) customer->OnUseSecondChance();
        totalUnservedCustomer = 0;
    }
    throwFoods.clear();
    isSentMessage = false;
    OnItemApplied();
}

void GameController::OnItemApplied() {
    ++itemUsed;
    waiting = false;
}

void GameController::OnClickCompleteLevel() {
    // Lets IsGameWin pass even when the condition has been broken.
    isCheat = true;
    const int objective = levelData.Objective();
    switch (levelData.ObjectiveType()) {
        case ObjectiveCode::Gold: totalGold = objective; break;
        case ObjectiveCode::Hearts: totalHeart = objective; break;
        // Only the number of entries matters to ObjectiveGain, so adding as many as the objective
        // asks for meets it whatever was served before.
        default: servedFoods.insert(servedFoods.end(), objective, 1);
    }
    if (levelData.LimitType() == LimitCode::Customers) {
        totalServerCustomer = totalCustomerVisited = levelData.Limit();
    } else {
        playTime = static_cast<float>(levelData.Limit() + 1);
    }
}

void GameController::DisplayActiveIcon() {
    const std::vector<int> boosters = ActiveBoosters();
    hud->ShowBoosters(boosters);
    for (const int itemId : boosters) LogItemUsed(itemId);
}

std::string GameController::LevelText() const {
    return fmt::format("{}_{}_{}", levelData.chapter, levelData.id, levelData.State());
}

void GameController::ReportLevelStart() const {
    FirebaseTrackings::LogEventLevelStart(LevelText());
    if (IsOnline()) ORVController::LevelLog(levelData.chapter, levelData.id, LevelTrackingStatus::start, 0);
    AddToPreference(LevelText() + "_Count", 1);
}

void GameController::ReportLevelProperties() const {
    const char* markKey = isEvent ? kEventChapterMarkKey : kChapterMarkKey;
    // The mark holds the highest chapter reported, so going back to an earlier restaurant sends
    // nothing. With the default of 1, chapter 2 is the first ordinary one to be reported.
    if (Prefs().GetInt(markKey, isEvent ? kFirstEventChapter : 1) < levelData.chapter) {
        Prefs().SetInt(markKey, levelData.chapter);
        ORVController::SetProperty("Chapter", std::to_string(levelData.chapter));
    }
    // The state goes out one higher than in LevelText: chapter 2, level 5, state 0 is sent as
    // 2_5_1.
    ORVController::SetProperty("Level",
                               fmt::format("{}_{}_{}", levelData.chapter, levelData.id, levelData.State() + 1));
}

}  // namespace game
