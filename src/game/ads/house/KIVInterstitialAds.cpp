/*
 * Stops game time and shows a picture until the close button or the back key ends it.
 */
#include "game/ads/house/KIVInterstitialAds.h"

#include "engine/input/Input.h"
#include "game/ads/card/AdScreen.h"
#include "services/ads/VideoImage.h"

namespace game {

void KIVInterstitialAds::OnStarted() {
    Time::SetScale(0);
    Node& screen = AddAdScreen(GetNode());
    ORV::ShowPictureFile(AddMedia(screen, adsData.type == AdsElement::kLandscapePicture).Add<Image>(), File());
    AddAdCloseButton(screen, [this] { Close(); });
    App().GetInput().CaptureBack(this, [this] { Close(); });
}

void KIVInterstitialAds::Close() {
    // Both ways of closing lead here, so a second call during destruction must not run the
    // callback again.
    if (GetNode().IsBeingDestroyed()) return;
    GetNode().Destroy();
    if (onCloseAds) onCloseAds();
    Time::SetScale(1);
}

}  // namespace game
