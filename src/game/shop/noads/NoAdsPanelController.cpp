/*
 * Sells an end to the interstitial ads, for a day against a video or for good. Both ways hide the
 * menu's button, but the video closes the panel while the purchase leaves it open with its buttons
 * switched off. Two stored stamps, of the last opening and the last video, space out the times at
 * which CanDisplayNoAdsPanel says yes.
 */
#include "game/shop/noads/NoAdsPanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"
#include "game/shop/noads/NoAdsBtnController.h"

namespace game {
namespace {

constexpr const char* kAdsName = "no_interstitial";
constexpr const char* kOpenedKey = "noads_panel_timestamp";

void StampNow(const char* key) {
    Prefs().SetFloat(key, static_cast<float>(DataController::UtcStamp()));
}

void HideMenuButton() {
    // The button may not exist while the panel is open, so the instance is tested first.
    if (NoAdsBtnController::instance) NoAdsBtnController::instance->OnHide();
}

}  // namespace

bool NoAdsPanelController::CanDisplayNoAdsPanel() {
    constexpr double kVideoGap = 24 * 3600;
    constexpr double kPanelGap = 6 * 3600;
    DataController& data = DataController::Instance();
    if (data.RemoveAds() == 1 || data.gameData.canShowRemoveAds == 1) return false;
    const double now = DataController::UtcStamp();
    if (now - Prefs().GetFloat(NoAdsBtnController::kVideoKey) <= kVideoGap) return false;
    // Six hours exactly are enough here, whereas the video's gap above must be exceeded.
    if (now - Prefs().GetFloat(kOpenedKey) < kPanelGap) return false;
    const int shown = AdsController::InterstitialDisplayedCount();
    // Zero is ruled out by itself because it is even too: counts of 2, 4 and 6 pass, 0, 1 and 3 do
    // not.
    if (shown == 0 || shown % 2 != 0) return false;
    // This makes the call more than a question: a yes is recorded, and the first test then turns
    // later calls down.
    data.gameData.canShowRemoveAds = 1;
    return true;
}

void NoAdsPanelController::Build() {
    constexpr Vec2 kButtonSize{400, 116};
    ui::Frame& frame = ui::AddDialog(Body(), {.title = Loc("noads.title"),
                                              .icon = "icons/no_ads",
                                              .message = Loc("noads.info"),
                                              .onClose = [this] { OnHide(); },
                                              .ribbon = ui::Hue::Blue})
                           .frame;
    videoAdsBtn = ui::AddVideoButton(
        frame.Footer(), "Watch", Loc("noads.day"), [this] { OnClickVideoAds(); }, kButtonSize);
    takeBtn = ui::AddButton(frame.Footer(), "Take", Loc("noads.forever"), [this] { OnClickBuyNoInterstitialAds(); },
                            {.size = kButtonSize});
}

void NoAdsPanelController::OnOpened() {
    const bool canShow = AdsController::CanShowAds(kAdsName);
    // Each opening restarts the six-hour gap, also one that came from the menu's button.
    StampNow(kOpenedKey);
    if (canShow) FirebaseTrackings::LogEventAds("ads_show", kAdsName);
    // Without a video to show, the button stays visible but cannot be pressed.
    videoAdsBtn->SetInteractable(canShow);
}

void NoAdsPanelController::OnHide() {
    Close(MainMenuController::ContinueChainAfterWin);
}

void NoAdsPanelController::OnClickVideoAds() {
    AdsController::ShowVideoReward(*this, [this] { StartRoutine(OnEarnReward()); }, {});
}

Routine NoAdsPanelController::OnEarnReward() {
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    co_await NextFrame();
    AdsController::OnWatchAdsCompleted(kAdsName);
    FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
    // Starts the day without ads, which the menu's button and CanDisplayNoAdsPanel both measure
    // from this stamp.
    StampNow(NoAdsBtnController::kVideoKey);
    HideMenuButton();
    // Comes last, since it closes the panel on which this routine runs.
    OnHide();
}

void NoAdsPanelController::OnClickBuyNoInterstitialAds() {
    TakeOffer(ProductId("removeads"), {});
    HideMenuButton();
    // As the panel remains on screen, both buttons are switched off to keep a second offer from
    // being taken.
    takeBtn->SetLabel(Loc("common.claimed")).SetInteractable(false);
    videoAdsBtn->SetInteractable(false);
}

}  // namespace game
