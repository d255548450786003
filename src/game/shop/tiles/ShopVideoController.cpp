/*
 * Gives 2 to 4 rubies for a video and then makes the player wait. The wait lives in the save as
 * seconds left plus the time they were stored, so it goes on while the tile is hidden. OnEnabled
 * brings it up to date, StartClock counts it down on the button, and OnClickClaim opens the video
 * once it is over. A watched video restarts the wait through ResetTime, then shows the reward
 * panel and closes the shop.
 */
#include "game/shop/tiles/ShopVideoController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/shop/OfferTime.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/Tile.h"

namespace game {
namespace {

constexpr const char* kAdsName = "menuRewardRuby";
constexpr int kLeastRubies = 2;
constexpr int kMostRubies = 4;

// Both values are written together: the seconds left count from this stamp, and a new duration
// with an old stamp would subtract the same time twice.
void StoreCooldown(int seconds) {
    DataController::Instance().SetVideoRewardDuration(seconds);
    DataController::Instance().SetVideoRewardTimeStamp(DataController::UtcStamp());
}

}  // namespace

void ShopVideoController::AddTo(Node& grid) {
    const Tile tile = AddTile(grid, "RubyVideo");
    auto& self = tile.node.SetActive(false).Add<ShopVideoController>();
    ui::AddIcon(tile.picture, "icons/ruby_1", 230).GetNode().SetPosition(Vec2{0, 24});
    const std::string range = fmt::format("{}-{}", kLeastRubies, kMostRubies);
    ui::Pin(ui::AddLabel(tile.picture, range, ui::kTitle).GetNode(), anchor::kBottom, {0, 22});
    ui::AddLabel(tile.column, Loc("common.free"), ui::Plain(36), {250, 110});
    self.watchBtn = ui::AddVideoButton(
        tile.column, "Watch", Loc("shop_watch_video"), [&self] { self.OnClickClaim(); }, kTileButtonSize);
    tile.node.SetActive(true);
}

void ShopVideoController::ResetTime() {
    StoreCooldown(AdsController::GetAdsSettingByName(kAdsName).adsCooldown);
    DataController::Instance().SaveData(true);
    if (auto* tile = Find<ShopVideoController>()) tile->StartClock();
}

void ShopVideoController::OnEnabled() {
    const DataController& data = DataController::Instance();
    const double elapsed = std::trunc(DataController::UtcStamp() - data.VideoRewardTimeStamp());
    // With 300 stored and 120 seconds passed, 180 remain; after 400 the lower bound gives 0. The
    // upper bound keeps the cast within int.
    StoreCooldown(static_cast<int>(std::clamp<double>(data.VideoRewardDuration() - elapsed, 0, INT_MAX)));
    // The offer is weighed once. On a return to the tab, a clock that had started only catches up.
    if (std::exchange(wasShown, true)) {
        if (hasClock) StartClock();
        return;
    }
    const bool isReady = AdsController::IsRewardVideoAdsReady() && AdsController::CanShowAds(kAdsName);
    watchBtn->SetInteractable(isReady);
    if (data.VideoRewardDuration() == 0) {
        // With neither a wait nor a ready video, no clock starts and the button stays disabled.
        if (!isReady) return;
        FirebaseTrackings::LogEventAds("ads_show", kAdsName);
    }
    StartClock();
}

void ShopVideoController::StartClock() {
    hasClock = true;
    duration = DataController::Instance().VideoRewardDuration();
    // Two clocks would both lower `duration` and run twice as fast.
    clock.Stop();
    clock = StartRoutine(CountdownMenuRewardRuby());
}

Routine ShopVideoController::CountdownMenuRewardRuby() {
    // Lowers and stores the time before each one-second pause: from 3 the label runs 2, 1, 0, then
    // the button returns.
    while (duration > 0) {
        StoreCooldown(--duration);
        watchBtn->SetIcon({}).SetLabel(ClockText(duration)).SetInteractable(false);
        co_await RealSeconds(1);
    }
    watchBtn->SetIcon("icons/video").SetLabel(Loc("shop_watch_video")).SetInteractable(true);
}

void ShopVideoController::OnClickClaim() {
    if (duration <= 0) AdsController::ShowVideoReward(*this, [this] { OnEarnReward(); }, {});
}

void ShopVideoController::OnEarnReward() {
    ResetTime();
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    StartRoutine(DelayShowReward());
    FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
}

Routine ShopVideoController::DelayShowReward() {
    // The + 1 admits the upper bound, so 2, 3 or 4 can come out, as the tile's label says.
    const int rubies = Random::Range(kLeastRubies, kMostRubies + 1);
    AdsController::OnWatchAdsCompleted(kAdsName);
    co_await NextFrame();
    RewardPanelController::Init({.ruby = rubies, .canDouble = true, .adsName = "x2Ruby", .onClose = [rubies] {
                                     LogEarned("ruby", "shop_video_panel", rubies);
                                 }});
    GetNode().GetInParents<ShopController>()->OnHide();
}

}  // namespace game
