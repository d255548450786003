/*
 * Gives a few rubies for a video from a dock button. The tick captions the button with the time
 * left or the word for free, and a tap during the cool-down does nothing. An earned reward resets
 * the shop tile's time, is logged, and starts a routine that opens the pop-up after a short wait.
 */
#include "game/events/videos/FreeRubyVideoRewards.h"

#include <cmath>

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/events/EventRewards.h"
#include "game/shop/OfferTime.h"
#include "game/shop/tiles/ShopVideoController.h"

namespace game {

namespace {

constexpr const char* kAdsName = "menuRewardRuby";
constexpr const char* kDoublingName = "x2Ruby";
constexpr int kLeastRubies = 2;
constexpr int kMostRubies = 4;
constexpr float kRewardDelay = 0.2f;

double CooldownLeft() {
    const DataController& data = DataController::Instance();
    // Without a duration there is no wait, whatever the stamp says; a stamp ahead of the clock
    // would otherwise leave a positive rest.
    if (data.VideoRewardDuration() <= 0) return 0;
    return data.VideoRewardDuration() - std::trunc(DataController::UtcStamp() - data.VideoRewardTimeStamp());
}

}  // namespace

FreeRubyVideoRewards::FreeRubyVideoRewards(Node& dock)
    : button(DockButton::AddTo(dock, "FreeRuby", "events/icons/free_ruby", {}, [this] { OnClickClaim(); })) {
    // The button exists either way, but without a ready video or the needed level it is neither
    // switched on here nor ticked.
    if (!AdsController::IsRewardVideoAdsReady() || DataController::Instance().GetLevelState(1, 2) <= 0) return;
    FirebaseTrackings::LogEventAds("ads_show", kAdsName);
    EachSecond(button.node->SetActive(true), [this] { CountdownMenuRewardRuby(); });
}

void FreeRubyVideoRewards::CountdownMenuRewardRuby() const {
    const double left = CooldownLeft();
    const ui::Words caption = left > 0 ? ui::Words(ClockText(left)) : Loc("common.free");
    caption.ShowIn(*button.face->GetInChildren<Text>());
}

void FreeRubyVideoRewards::OnClickClaim() {
    if (CooldownLeft() <= 0) AdsController::ShowVideoReward(*this, [this] { OnEarnReward(); }, {});
}

void FreeRubyVideoRewards::OnEarnReward() {
    ShopVideoController::ResetTime();
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    StartRoutine(DelayShowReward());
}

Routine FreeRubyVideoRewards::DelayShowReward() {
    RewardOffer offer{.ruby = Random::Range(kLeastRubies, kMostRubies + 1), .adsName = kDoublingName};
    AdsController::OnWatchAdsCompleted(kAdsName);
    co_await Seconds(kRewardDelay);
    FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
    FirebaseTrackings::LogEventAction("free_ruby", "received", 1);
    // The log takes the offer while it still holds its rubies, before the move below.
    offer.onClose = EarningsLog(offer, "free_ruby_panels");
    // Asked after the wait, so the answer is as fresh as the pop-up that uses it.
    offer.canDouble = AdsController::CanShowAds(kDoublingName);
    RewardPanelController::Init(std::move(offer));
}

}  // namespace game
