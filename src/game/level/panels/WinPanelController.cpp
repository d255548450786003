/*
 * Runs the win panel from its reveal to the way out. Once open, a routine shows the frame, counts
 * the rewards up and then brings in the buttons. A watched video doubles collectedGold in
 * LevelDataController at once, while the panel's own goldCollected stays as it was and serves only
 * the display. Continue raises the level's state, credits the collected gold and experience and
 * leaves for the menu.
 */
#include "game/level/panels/WinPanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/level/GameController.h"
#include "game/level/hud/ComboTextController.h"
#include "game/level/panels/PiggyBankStep.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr const char* adsName = "x2Win";

constexpr float kFrameSeconds = 0.2f;
constexpr float kGoldSeconds = 0.35f;
constexpr float kExperienceSeconds = 0.15f;
constexpr float kButtonsSeconds = 0.1f;
constexpr float kDoublingSeconds = 0.1f;

}  // namespace

// Without the piggy bank step the buttons appear after 0.2 + 0.35 + 0.15 + 0.1 = 0.8 seconds. The
// step is awaited, so the frame waits until it has played.
Routine WinPanelController::DelayAnimationIncreaseGold() {
    ui::ThrowConfetti();
    co_await Seconds(kFrameSeconds);
    if (PiggyBankStep::IsDue()) co_await PiggyBankStep::AddTo(Body()).Play();
    ui::PopIn(endPanelFrame->SetActive(true));
    ui::PopInChildren(*cards, 0.1f, 0.12f);
    co_await Seconds(kGoldSeconds);
    AudioController::PlaySfx("sfx/coin_count");
    ui::CountUp(*goldText, 0, goldCollected);
    co_await Seconds(kExperienceSeconds);
    ui::CountUp(*expText, 0, xpReward);
    co_await Seconds(kButtonsSeconds);
    ShowButtons();
}

void WinPanelController::ShowButtons() {
    const bool hasVideo = AdsController::IsRewardVideoAdsReady() && AdsController::CanShowAds(adsName);
    if (hasVideo) FirebaseTrackings::LogEventAds("ads_show", adsName);
    videoRewardBtn->GetNode().SetActive(hasVideo);
    ui::PopInChildren(*continueBtn->GetNode().SetActive(true).Parent(), 0);
}

void WinPanelController::OnClickShowRewardedVideo() {
    // The first tap sets the flag and later taps stop here. This class never clears it, so having
    // asked for a video is enough for OnClickContinue() to leave out the interstitial.
    if (std::exchange(isWatchAds, true)) return;
    FirebaseTrackings::LogEvent("win_panel_x2reward");
    videoRewardBtn->SetInteractable(false);
    AdsController::ShowVideoReward(*this, [this] { OnEarnReward(); }, {});
    AdsController::ResetTimeStamp();
}

void WinPanelController::OnEarnReward() {
    ORVController::AdsLogReward(DataController::instance->GetMaxPassedLevelToInt(), adsName);
    // At once, so that a quick Continue cannot lose it.
    LevelDataController::instance->collectedGold *= 2;
    AdsController::OnWatchAdsCompleted(adsName);
    FirebaseTrackings::LogEventAds("ads_viewed", adsName);
    StartRoutine(DelayShowRewardAds());
}

// Display only, as OnEarnReward() has already doubled the gold to be paid. With 50 gold the number
// climbs from 50 to 100 and the floating text says +50.
Routine WinPanelController::DelayShowRewardAds() {
    co_await Seconds(kDoublingSeconds);
    videoRewardBtn->GetNode().SetActive(false);
    ui::PopIn(continueBtn->GetNode());
    AudioController::PlaySfx("sfx/coin_count");
    ui::CountUp(*goldText, goldCollected, 2 * goldCollected);
    const Vec2 place = goldText->GetNode().WorldPosition().XY();
    ComboTextController::Spawn(place + Vec2{0, 0.6f}, Body(), "+" + std::to_string(goldCollected));
    ui::BurstSparkles(place);
}

void WinPanelController::OnClickContinue() {
    // The button and OnHide() both come here. When Commit() refuses, nothing below is raised,
    // credited or logged.
    if (!Commit()) return;
    DataController& data = *DataController::instance;
    const LevelData& level = CurrentGame().levelData;
    data.posiAdsShow = "WinPanel";
    // Read before SetLevelState() raises the state, so these steps are logged for the first win of
    // the level and not for a replay.
    if (level.chapter == 1 && level.id == 1 && level.State() == 0) {
        ORVController::FunnelLog("Level 1&2", 5, "Complete_level_1");
        ORVController::FunnelLog("monetize", 2, "complete_level_1");
    }
    data.SetLevelState(level.chapter, level.id, level.State() + 1);
    // The gold and experience join the win in the save that the raised experience writes, and the scene change after
    // it, so that a kill between the two never keeps the win without its pay. The menu shows them arriving.
    const LevelDataController& levels = LevelDataController::Instance();
    data.SetGold(data.Gold() + levels.collectedGold);
    data.SetExperience(data.Experience() + levels.collectedExperience);
    // IsInterstitialDue() stands first because asking it also counts. With the operands swapped, a
    // win with a video would not be counted.
    LeaveAfterAd(IsInterstitialDue() && !isWatchAds,
                 [] { SceneController::instance->LoadScenePreLevel(kMainMenuScene, true); });
}

}  // namespace game
