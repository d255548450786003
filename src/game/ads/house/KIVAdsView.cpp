/*
 * Opens a campaign's link on a tap and reports when the player comes back. OnClickAds sets a flag,
 * and the next OnPause that signals a resume consumes it and reports through the shared
 * controller.
 */
#include "game/ads/house/KIVAdsView.h"

#include "engine/ui/Button.h"
#include "game/ads/house/KIVAdsController.h"
#include "platform/Services.h"
#include "platform/net/Url.h"
#include "platform/outside/Device.h"

namespace game {
namespace {

constexpr Vec2 kPortraitSize{608, 1080};

}  // namespace

Node& KIVAdsView::AddMedia(Node& screen, bool isLandscape) {
    Node& media = screen.AddChild("AdPicture").SetSize(isLandscape ? kCanvasSize : kPortraitSize);
    media.Add<Button>().AddListener(this, [this] { OnClickAds(); });
    return media;
}

void KIVAdsView::OnClickAds() {
    // A link of any other kind is logged and leaves the flag unset, so no return is reported for
    // it.
    if (!platform::IsHttpUrl(adsData.targetUrl) && !adsData.targetUrl.starts_with("market://")) {
        return Log::Warning("A campaign's link is neither a web nor a store address");
    }
    shouldUpdateAdsStatus = true;
    Platform().Device().OpenLink(adsData.targetUrl);
}

void KIVAdsView::OnPause(bool paused) {
    // Reading the flag also clears it, so later resumes without a new tap report nothing.
    if (!paused && std::exchange(shouldUpdateAdsStatus, false)) Report(AdsCampaignStatus::Act::ReturnedAfterClick);
}

void KIVAdsView::Report(AdsCampaignStatus::Act act) const {
    if (KIVAdsController::instance) KIVAdsController::instance->UpdateAdsCampaign(adsData, act);
}

}  // namespace game
