/*
 * Runs the Collect Heart menu button and decides when its panel opens by itself. Reached tiers are
 * worked out from the stored points on demand, and preferences remember what was already shown or
 * offered. OpenIfRewardIsDue tries the leftover chest first, then the panel, and gives way to
 * other offers. Several of the checks also write preferences, so the order inside the conditions
 * matters.
 */
#include "game/events/hearts/CollectHeartController.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/events/hearts/CollectHeartPanelController.h"
#include "game/events/hearts/ItemCollectHeartController.h"

namespace game {

namespace {

constexpr LiveEvent kCollectHeart{.name = "CollectHeart",
                                  .texts = "hearts",
                                  .icon = "events/icons/heart_jar",
                                  .panelType = UIType::CollectHeartPanel,
                                  .lengthDays = 7,
                                  .extensionDays = 7,
                                  .shownKey = "HasShowCollectHeart",
                                  .endTimeKey = "ch_hash",
                                  .doneKey = CollectHeartController::kDoneKey,
                                  .pointsKey = "ch_CountLevelPlay",
                                  .tutorialKey = "ch_FirstTutorial",
                                  .endMarkedKey = "CH_Set_Active_False",
                                  .energyRevertKey = "EnergyRevertETD"};

/// How many tiers were reached when the panel last opened by itself.
constexpr const char* kOfferedKey = "ch_claimReward";
constexpr float kGainDelay = 1.5f;

/// Whether the flag was set. It is clear afterwards.
bool TakeFlag(const char* key) {
    if (Prefs().GetInt(key) != 1) return false;
    Prefs().SetInt(key, 0);
    return true;
}

/// Lets the starter pack go before a claim, once.
bool YieldsToStarterPack() {
    constexpr const char* kYieldedKey = "starter_pack_open";
    const auto& won = LevelDataController::Instance().lastestPassedLevel;
    // Holds for a last win of chapter 1, level 12, and while the mark is unset. The mark is set
    // before returning true, so the next call returns false and the claim goes ahead.
    if (!won || won->chapter != 1 || won->id != 12 || Prefs().GetInt(kYieldedKey) != 0) return false;
    if (Prefs().GetFloat("starter_pack") != 0 || DataController::Instance().UserIapValue() != 0) return false;
    Prefs().SetInt(kYieldedKey, 1);
    return true;
}

}  // namespace

CollectHeartController::CollectHeartController(Node& dock)
    : LiveEventController(kCollectHeart, dock), prgImg(AddButtonBar(ui::Hue::Red)) {}

void CollectHeartController::OnStarted() {
    // Even outside the window, so that a player's time that has run out is marked as such.
    CheckDoneEvent();
    // The flag is taken before IsRunning is asked, so it is cleared even when the event is not
    // running and no old gain is floated later.
    if (TakeFlag("CanCollect_Heart_2") && IsRunning()) StartRoutine(PlayanimCH());
}

Routine CollectHeartController::PlayanimCH() {
    co_await Seconds(kGainDelay);
    ui::FloatText(button.face->WorldPosition().XY(), "+" + std::to_string(Prefs().GetInt("Total_Heart_Cache")));
}

TrackProgress CollectHeartController::Progress() {
    return TrackProgress::On(CollectHeartDataController::Data().ItemCollectHeart, kCollectHeart.Points());
}

void CollectHeartController::SetDone() {
    Prefs().SetInt(kCollectHeart.doneKey, 1);
}

bool CollectHeartController::TakeEarnedTokens() const {
    // Here IsRunning comes first, so the flag stays set while the event is not running.
    return IsRunning() && TakeFlag("CanCollect_Heart");
}

bool CollectHeartController::CheckNoti() const {
    const int reached = Progress().reached;
    // With 3 saved and 5 reached both tests hold until 5 is stored as offered. With all 20 reached
    // the panel saves 19, so the first test stays true and the second has to end the notice.
    return Prefs().GetInt(kSavedTierKey) < reached && Prefs().GetInt(kOfferedKey) < reached;
}

bool CollectHeartController::CheckOpenAndReceiveReward() const {
    // CheckNoti comes first so that the starter pack's single turn is not used up when there is
    // nothing to claim.
    if (!CheckNoti() || YieldsToFullPiggy() || YieldsToStarterPack()) return false;
    Prefs().SetInt(kOfferedKey, Progress().reached);
    return true;
}

bool CollectHeartController::OpenIfRewardIsDue() {
    if (IsPanelOpen()) return false;
    // Claiming the last tier ends the event, so a chest that the game was left with is paid here.
    if (ItemCollectHeartController::PayChestIfDue()) return true;
    // IsRunning must come before the second check, which stores the reached tiers as offered and
    // would otherwise use up the offer without opening the panel.
    if (!IsRunning() || !CheckOpenAndReceiveReward()) return false;
    OpenPackPanel();
    return true;
}

Panel& CollectHeartController::CreatePanel() {
    return OpenPanel<CollectHeartPanelController>("CollectHeartPanel", *this);
}

void CollectHeartController::RefreshButton() {
    const TrackProgress progress = Progress();
    prgImg->SetProgress(progress.fillNow, progress.fillMax);
    button.noti->SetShown(CheckNoti() && !IsPanelOpen());
}

}  // namespace game
