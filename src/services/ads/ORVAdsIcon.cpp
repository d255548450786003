/*
 * Builds a hidden button with a picture inside, waits, and then fills it with the controller's
 * icon ad. ShowLater sets adsData, which the click handler later reads.
 */
#include "services/ads/ORVAdsIcon.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "services/ads/AdInhouseController.h"
#include "services/ads/ORVAds.h"
#include "services/ads/VideoImage.h"

namespace ORV {

void ORVAdsIcon::OnCreated() {
    iconBackground = GetNode().AddChild("AdIcon", false).Stretch();
    iconBackground->Add<engine::Image>("ui/cell");
    iconBackground->Add<engine::Button>().AddListener(this, [this] { OnClickAds(); });
    adsImage = iconBackground->AddChild("Picture").Stretch({20, 20, 20, 26}).Add<engine::Image>();
}

engine::Routine ORVAdsIcon::ShowLater() {
    co_await engine::RealSeconds(static_cast<float>(delay));
    AdInhouseController* controller = AdInhouseController::Instance();
    if (!controller) co_return;
    adsData = controller->GetAdsData(ORVAdsType::Icon);
    // With no icon ready, a load is requested and the routine ends, so this component does not
    // show the icon that load may bring.
    if (!adsData) co_return controller->LoadIconAd();
    // The button turns visible only if the picture file could be shown.
    controller->OnShowIconAd(
        [this](const ORVAdsData& ad) { iconBackground->SetActive(ShowPictureFile(*adsImage, ad.GetAdsPath())); });
}

void ORVAdsIcon::OnClickAds() {
    if (!adsData) return;
    ORVAds::ActionAds(AdsActionType::Click, adsData->type, adsData->id);
    ORVAds::OpenInstallLink(*adsData);
}

}  // namespace ORV
