/*
 * Shows an offer of gold or rubies and pays it after one video. Spawn opens the panel only if the
 * ad may be shown; the button leads through AskForVideo to the handler for its currency, which
 * commits the panel and, after a short delay, calls Pay to close it and open the reward pop-up.
 */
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

void FreeCoinPanelController::Spawn(int rewardAmount, Node& parent, Currency currency) {
    if (!AdsController::CanShowAds(kAdsName)) return;
    AddPanel<FreeCoinPanelController>(parent, "FreeCoinPanel", rewardAmount, currency).Open();
}

void FreeCoinPanelController::Build() {
    FirebaseTrackings::LogEventAds("ads_show", kAdsName);
    // The currency is fixed for the panel's life and picks the texts, pictures and click handler
    // together, so they cannot disagree.
    const bool isRuby = currency == Currency::Ruby;
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc(isRuby ? "free_coin.ruby_title" : "free_coin.title"),
                                             .onClose = [this] { Close(); },
                                             .ribbon = isRuby ? ui::Hue::Red : ui::Hue::Gold});
    ui::AddShowcase(frame.Content(), isRuby ? "events/icons/free_ruby" : "icons/gold_5", 300);
    ui::AddAmount(frame.Content(), isRuby ? "icons/ruby" : "icons/gold", "+" + std::to_string(rewardAmount), 84);
    ui::AddLabel(frame.Content(), Loc(isRuby ? "free_coin.ruby_info" : "free_coin.info"));
    videoRewardBtn = ui::AddVideoButton(frame.Footer(), "Watch", Loc("common.watch"),
                                        [this, isRuby] { isRuby ? OnClickClaimRuby() : OnClickClaim(); });
}

void FreeCoinPanelController::OnClickClaim() {
    AskForVideo([this] { OnEarnReward(); });
}

void FreeCoinPanelController::OnClickClaimRuby() {
    AskForVideo([this] { OnEarnRubyReward(); });
}

void FreeCoinPanelController::AskForVideo(Action onEarned) {
    // Switched off before the video is asked for and not switched on again in this class, so a
    // second tap cannot ask for another.
    videoRewardBtn->SetInteractable(false);
    AdsController::ShowVideoReward(*this, std::move(onEarned), {});
}

void FreeCoinPanelController::OnEarnReward() {
    // Nothing is logged or paid unless the panel commits.
    if (!Commit()) return;
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    After(this, kPayDelay, [this] { Pay({.gold = rewardAmount, .adsName = kAdsName}, "free_coin_panel"); });
}

void FreeCoinPanelController::OnEarnRubyReward() {
    if (Commit()) After(this, kPayDelay, [this] { Pay({.ruby = rewardAmount}, "free_ruby_panel"); });
}

void FreeCoinPanelController::Pay(RewardOffer offer, const char* source) {
    AdsController::OnWatchAdsCompleted(kAdsName);
    Close();
    // Past Close only parameters and constants are used, so nothing here relies on the panel's
    // members.
    FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
    // EarningsLog takes the offer, so it must run before the move on the next line.
    offer.onClose = EarningsLog(offer, source);
    RewardPanelController::Init(std::move(offer));
}

}  // namespace game
