#include "game/events/videos/FreeCoinPanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/events/EventRewards.h"

namespace game {

namespace {

constexpr const char* kAdsName = "x2Coin";
constexpr float kPayDelay = 0.1f;

}  // namespace

void FreeCoinPanelController::Build() {
    FirebaseTrackings::LogEventAds("ads_show", kAdsName);
    ui::Frame& frame = ui::AddFrame(
        Body(), {.title = Loc("free_coin.title"), .onClose = [this] { Close(); }, .ribbon = ui::Hue::Gold});
    ui::AddShowcase(frame.Content(), "icons/gold_5", 300);
    ui::AddAmount(frame.Content(), "icons/gold", "+" + std::to_string(rewardAmount), 84);
    ui::AddLabel(frame.Content(), Loc("free_coin.info"));
    videoRewardBtn = ui::AddVideoButton(frame.Footer(), "Watch", Loc("common.watch"), [this] { OnClickClaim(); });
}

void FreeCoinPanelController::OnClickClaim() {
    videoRewardBtn->SetInteractable(false);
    AdsController::ShowVideoReward(*this, [this] { OnEarnReward(); }, {});
}

void FreeCoinPanelController::OnEarnReward() {
    if (!Commit()) return;
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    After(this, kPayDelay, [this] { Pay(); });
}

void FreeCoinPanelController::Pay() {
    AdsController::OnWatchAdsCompleted(kAdsName);
    Close();
    FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
    RewardOffer offer{.gold = rewardAmount, .adsName = kAdsName};
    offer.onClose = EarningsLog(offer, "free_coin_panel");
    RewardPanelController::Init(std::move(offer));
}

}  // namespace game
