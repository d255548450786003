/*
 * Runs a full-screen ad from its media through the count-down to its closing. The close button
 * appears only when the count-down ends.
 */
#include "services/ads/FullScreenAdView.h"

#include "services/ads/AdInhouseController.h"
#include "services/ads/ORVAds.h"

namespace ORV {

void FullScreenAdView::OnStarted() {
    ShowMedia(*media);
    StartRoutine(CountDown());
}

engine::Routine FullScreenAdView::CountDown() {
    for (int left = waitTime; left > 0; --left) {
        countDownText->SetText(left);
        // A wait of 5 fills the ring to 1, 0.8 and so on to 0.2; a wait of 0 skips the loop.
        countDownCircle->SetFillAmount(static_cast<float>(left) / static_cast<float>(waitTime));
        co_await engine::RealSeconds(1);
    }
    countDown->SetActive(false);
    closeBtn->SetActive(true);
    OnCountDownEnded();
}

void FullScreenAdView::OnClickAds() {
    ORVAds::ActionAds(AdsActionType::Click, adsData.type, adsData.id);
    AdInhouseController::OnClickAd(adsData);
}

void FullScreenAdView::OnClickClose() {
    // Keeps a second tap from reporting the close twice.
    if (GetNode().IsBeingDestroyed()) return;
    GetNode().Destroy();
    AdInhouseController::OnCLoseAd(adsData);
    Notify(onClose);
}

}  // namespace ORV
