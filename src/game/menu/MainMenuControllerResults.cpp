/*
 * Runs what follows when the menu opens: pays out a won level, chooses the pop-ups after it, and
 * completes restaurants. CollectLevelRewards raises isRewarding, credits the win and goes on to
 * FollowWonLevel, or to FollowVisitWithoutWin if nothing was won. Each of its paths has to lower
 * the flag again, some through _DisplayMenuPanel. The chain opens one pop-up per run;
 * ContinueChainAfterWin starts the next run while lastestPassedLevel is set. Completing a
 * restaurant is a separate routine that ends in a reward box or directly in SetRestaurantRewarded.
 */
#include "game/account/LogOutController.h"
#include "game/account/LoginType.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/PopupChain.h"
#include "game/menu/hooks/EventHooks.h"
#include "game/menu/hooks/QuestHooks.h"
#include "game/menu/hooks/ShopHooks.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/menu/rewards/LevelUpPanelController.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/menu/zones/Zones.h"
#include "game/settings/RateUsController.h"
#include "game/settings/SettingPanelController.h"
#include "game/widgets/effects/Effects.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 0.75f;
constexpr float kFlyInSeconds = 1.5f;
constexpr float kHintSeconds = 0.1f;
// The map goes on ignoring taps for this long after the chain has reached the level list.
constexpr float kLevelListSeconds = 2;
constexpr float kPanelCloseSeconds = 0.2f;
constexpr float kUnlockSeconds = 1;
constexpr float kFerryX = 477;

constexpr int kLevelUpRubies = 3;
constexpr int kZoneRubies = 10;
constexpr int kRestaurantRubies = 40;
constexpr int kCompletionMinutes = 30;

/// For a player who is not signed in, the chain goes before the sale packs after level 1-8 and after a purchase.
bool ChainGoesFirst() {
    // Holds the spend seen when the chain last went first. With a spend of 5 and 0 stored here,
    // the chain goes first once and 5 is stored; the next call returns false unless the spend has
    // changed or 1-8 was just won.
    constexpr const char* kSpendSeenKey = "user_iap_value_CACHE";
    // Returns before the stored spend is touched, so a purchase made while signed in is not marked
    // as seen.
    if (GetLoginType() == LoginType::Social) return false;
    const auto& won = LevelDataController::Instance().lastestPassedLevel;
    const float spend = Prefs().GetFloat("user_iap_value");
    if (!(won && won->chapter == 1 && won->id == 8) && spend == Prefs().GetFloat(kSpendSeenKey)) return false;
    Prefs().SetFloat(kSpendSeenKey, spend);
    return true;
}

void LogCompletionReward(const std::string& source, int rubies) {
    LogEarned("ruby", source, rubies);
    LogEarned("unlimit energy", source, kCompletionMinutes);
}

}  // namespace

// Stays true until lastLevel is brought up to date, as FollowWonLevel does. The daily reward, the
// level list and the upgrade panel hold back until then.
bool MainMenuController::HasLevelledUp() const {
    return lastLevel != DataController::Instance().Level();
}

Routine MainMenuController::CollectLevelRewards() {
    isRewarding = true;
    co_await Seconds(kSettleSeconds);
    // A reference, so the checks after the waits see the level that is recorded by then.
    const auto& won = LevelDataController::Instance().lastestPassedLevel;
    if (won) Prefs().DeleteKey(kAccountStatusChanged);
    // An event level is not credited here. It falls through to the tutorial check, where `!won`
    // keeps the pop-ups of an ordinary visit away.
    if (won && !won->IsEvent()) {
        CreditWonLevel(won->chapter);
        co_await Seconds(kFlyInSeconds);
        co_await UntilNoPopupShows();
        // Lowers isRewarding itself or leaves that to the chain it starts, so this branch must not
        // do it.
        FollowWonLevel();
        co_return;
    }
    co_await UntilNoPopupShows();
    // A player who quit before the first tutorial would otherwise stay behind its blocker.
    if (ShowRestaurantTutorial(*this) == ChainResult::Passed && !won) FollowVisitWithoutWin();
    isRewarding = false;
}

// Shows the pay flying from the restaurant's button to the HUD, then lets the counters catch up
// and saves. The amounts are not added to the save here, or they would count twice.
void MainMenuController::CreditWonLevel(int chapter) {
    LevelDataController& levels = LevelDataController::Instance();
    // The HUD shows the saved gold less collectedGold: with 500 saved and 120 collected it reads
    // 380, and 500 once this is zero. Both amounts must be cleared before onDataChange is emitted.
    const int gold = std::exchange(levels.collectedGold, 0);
    const int xp = std::exchange(levels.collectedExperience, 0);
    AudioController::PlaySfx("sfx/reward");
    // Without gold nothing flies, neither event tokens nor experience, but the counters are still
    // refreshed and the data saved.
    if (const Node* button = activeRestaurantCollection->GetRestaurantById(chapter); button && gold != 0) {
        IncreaseCoin(button->WorldPosition(), gold);
        EventHooks::FlyTokens(button->WorldPosition());
        IncreaseExp(button->WorldPosition(), xp);
    }
    // The win's Continue put both into the save, with the win; the HUD counts them now.
    DataController& data = DataController::Instance();
    data.onDataChange.Emit();
    LogEarned("gold", "level_reward", gold);
    data.SaveData(true);
    if (gold >= 1) FirebaseTrackings::LogEventEarn(gold, "gold", "win_level");
}

void MainMenuController::FollowWonLevel() {
    if (HasLevelledUp()) {
        // Must be set before the chain goes on, since several of its steps hold back while
        // HasLevelledUp is true.
        lastLevel = DataController::Instance().Level();
        LevelUpPanelController::Spawn(lastLevel, kLevelUpRubies);
        isRewarding = false;
    } else if (ChainGoesFirst()) {
        // Lowered before the chain starts, so taps count while it waits for other pop-ups. In the
        // last branch the flag stays up until the chain has finished.
        isRewarding = false;
        DisplayMenuPanel();
    } else if (ShopHooks::OpenSalePackIfDue()) {
        isRewarding = false;
    } else {
        DisplayMenuPanel();
    }
}

// Opens at most one thing, in order of priority. The calls that return true have taken the turn,
// and the rest are then not even asked.
void MainMenuController::FollowVisitWithoutWin() {
    if (LogOutController::ShowIfDue() || EventHooks::PayLeftHeartChest()) return;
    const DataController& data = DataController::Instance();
    // Below 1 there is no current restaurant, so CurrentRestaurant is asked only after this block.
    if (data.currentChapter < 1) {
        if (eventRestaurants->IntroduceNewEvents() || QuestHooks::ShowQuestTutorialIfDue()) return;
        if (!EventHooks::OpenDailyRewardIfDue()) ShopHooks::OpenOfferOnEntry();
        return;
    }
    const auto& played = LevelDataController::Instance().currentLevel;
    // The upgrade panel is for a player back from an ordinary level that was not won; an event
    // level or an uncelebrated level-up leaves the map clear.
    if ((played && played->IsEvent()) || HasLevelledUp()) return;
    // Opens the tab that holds the recommended upgrade: machines if its id is one of this
    // restaurant's machines, otherwise ingredients.
    const bool needsMachine = data.CurrentRestaurant().IsMachineId(data.GetRecommendUpgradeId());
    detailPanel->OpenDetailPanel(needsMachine ? DetailPanelController::kMachineTab
                                              : DetailPanelController::kIngredientTab);
}

void MainMenuController::ContinueChainAfterWin() {
    if (instance && LevelDataController::Instance().lastestPassedLevel) instance->DisplayMenuPanel();
}

void MainMenuController::DisplayMenuPanel() {
    StartRoutine(_DisplayMenuPanel());
}

Routine MainMenuController::_DisplayMenuPanel() {
    // A pop-up that opened by itself meanwhile goes first; its close lets the chain go on.
    co_await UntilNoPopupShows();
    // A full piggy bank comes before every step of the chain and uses up this run.
    if (ShopHooks::OpenFullPiggyIfDue()) {
        isRewarding = false;
        co_return;
    }
    const ChainResult result = RunPopupChain(*this);
    // Both waits come before isRewarding is lowered, so the map ignores taps until the list has
    // been scrolled or the level list has had its time.
    if (result == ChainResult::Hint) {
        co_await Seconds(kHintSeconds);
        ScrollTo();
    } else if (result == ChainResult::LevelList) {
        co_await Seconds(kLevelListSeconds);
    }
    isRewarding = false;
}

void MainMenuController::UnlockResAndCollectReward() {
    // The chapter is read now and handed over by value, so the routine keeps to it through its
    // waits even if currentChapter changes.
    StartRoutine(DelayUnlockAndCollectReward(DataController::Instance().currentChapter));
}

Routine MainMenuController::DelayUnlockAndCollectReward(int chapter) {
    DataController& data = DataController::Instance();
    detailPanel->OnHide();
    FirebaseTrackings::LogEvent("unlock_restaurant", {{data.RequireRestaurant(chapter).restaurantName, chapter}});
    co_await RealSeconds(kPanelCloseSeconds);
    // A completion that pays counts as rewarded once it is claimed, so that a game quit before then finds the box
    // again.
    if (chapter >= Zones::kLastRestaurant.back()) {
        // No restaurant follows the last one, so there is nothing to open or pay and the
        // completion is settled at once.
        data.SetRestaurantRewarded(chapter);
        co_return;
    }
    // The next restaurant lies in another zone, so the map shows the way there instead of
    // celebrating an opening.
    if (Zones::Of(chapter + 1) != Zones::Of(chapter)) {
        PayZoneReward(chapter);
        co_return;
    }

    RestaurantCollection& map = *activeRestaurantCollection;
    // The remainder turns the chapter into a step within a group of five: chapter 7 gives 2, and
    // chapter 10 gives 0.
    map.SetMapPosition(RestaurantCollection::SteppedPosition(chapter % 5));
    map.InitiateResBtns();
    map.CelebrateOpening(chapter + 1);
    co_await RealSeconds(kUnlockSeconds);
    canOpenFreeCoinPanel = true;
    // The reward box leads to the rating prompt, so it is shown only while the rating key is still
    // 0. Otherwise the completion is settled without a box.
    if (Prefs().GetInt(RateUsController::kRatingKey) == 0) {
        PayRatingReward(chapter);
    } else {
        data.SetRestaurantRewarded(chapter);
    }
}

void MainMenuController::PayZoneReward(int chapter) {
    activeRestaurantCollection->SetMapPosition(kFerryX);
    // Runs after the routine has ended, so it holds its own copy of the chapter. Claiming marks
    // the completion as rewarded; closing logs it and points at the zone switch.
    const auto onClose = [this, chapter] {
        LogCompletionReward("unlock_zone", kZoneRubies);
        if (chapter == 6) ORVController::AdjustLog_Level(Milestone::CompleteRestaurant6);
        activeRestaurantCollection->ShowSwitchZoneTutorial();
    };
    RewardPanelController::Init({.ruby = kZoneRubies,
                                 .unlimitedMinutes = kCompletionMinutes,
                                 .canDouble = true,
                                 .adsName = "default",
                                 .onClaim = [chapter] { DataController::Instance().SetRestaurantRewarded(chapter); },
                                 .onClose = onClose});
}

void MainMenuController::PayRatingReward(int chapter) {
    const auto onClose = [chapter] {
        LogCompletionReward("unlock_restaurant", kRestaurantRubies);
        if (chapter == 2) ORVController::AdjustLog_Level(Milestone::CompleteRestaurant2);
        // Comes at the close, so that the rating prompt follows the reward box.
        SettingPanelController::OnClickRateUs();
    };
    RewardPanelController::Init({.ruby = kRestaurantRubies,
                                 .unlimitedMinutes = kCompletionMinutes,
                                 .onClaim = [chapter] { DataController::Instance().SetRestaurantRewarded(chapter); },
                                 .onClose = onClose});
}

}  // namespace game
