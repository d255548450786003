#include "game/ads/house/KIVAdsIcon.h"

#include "game/ads/house/KIVAdsController.h"
#include "game/data/DataController.h"
#include "game/widgets/Widgets.h"
#include "services/ads/VideoImage.h"

namespace game {
namespace {

/// Gives the controller time to read its list.
constexpr float kStartDelay = 1.5f;

}  // namespace

void KIVAdsIcon::OnStarted() {
    After(this, kStartDelay, [this] { ShowAnIcon(); });
}

void KIVAdsIcon::ShowAnIcon() {
    if (!KIVAdsController::instance || DataController::Instance().GetLevelState(1, 1) == 0) return;
    const std::vector<AdsElement> icons = KIVAdsController::instance->GetAdsElementWithType(AdsElement::kIcon);
    if (icons.empty()) return;
    adsData = Random::Pick(icons);

    Node& frame = ui::AddBox(GetNode(), {176, 176}, "AdIcon");
    ui::AddBackground(frame, "ui/card");
    if (!ORV::ShowPictureFile(ui::AddPicture(frame, "", {136, 136}), File())) return frame.SetActive(false).Destroy();
    ui::Pin(ui::AddTag(frame, Loc("ad.label")).node, anchor::kBottom);
    ui::MakeTappable(frame, [this] { OnClickAds(); });
    Report(AdsCampaignStatus::Act::Shown);
}

}  // namespace game
