/*
 * Shows a random campaign icon as a round button in a dock. The button is built hidden, and a
 * while after the start ShowAnIcon picks an element, decodes its file and reveals the button. If
 * any step fails, it stays hidden.
 */
#include "game/ads/house/KIVAdsIcon.h"

#include "engine/render/Texture.h"
#include "game/ads/house/KIVAdsController.h"
#include "game/data/DataController.h"
#include "game/widgets/Widgets.h"
#include "platform/media/Bitmap.h"

namespace game {
namespace {

/// Gives the controller time to read its list.
constexpr float kStartDelay = 1.5f;

/// The largest disc from the middle of a picture, with a soft edge, so that a square icon fits a round frame.
platform::Bitmap CutRound(const platform::Bitmap& picture) {
    // A 100 x 60 picture gives a side of 60, a left margin of 20 and a radius of 30.
    const int side = std::min(picture.width, picture.height);
    const int left = (picture.width - side) / 2;
    const int top = (picture.height - side) / 2;
    const float radius = static_cast<float>(side) / 2;
    platform::Bitmap disc(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
            // Distances run from pixel centres. Cover falls from 1 to 0 across one pixel at the
            // rim: at a distance of 30 with radius 30 it is 0.5, which turns an alpha of 200 into
            // 100.
            const float cover = std::clamp(radius - distance + 0.5f, 0.f, 1.f);
            platform::Rgba& pixel = disc.At(x, y) = picture.At(left + x, top + y);
            pixel.a = static_cast<std::uint8_t>(std::lround(pixel.a * cover));
        }
    }
    return disc;
}

}  // namespace

KIVAdsIcon::KIVAdsIcon(Node& dock) {
    frame = ui::AddIconButton(dock, "AdIcon", {}, Loc("ad.label"), [this] { OnClickAds(); }).GetNode();
    adsImage = frame->FindChild("Face/Icon")->Get<Image>();
    frame->SetActive(false);
}

void KIVAdsIcon::OnStarted() {
    After(this, kStartDelay, [this] { ShowAnIcon(); });
}

void KIVAdsIcon::ShowAnIcon() {
    if (!KIVAdsController::instance || !frame) return;
    const std::vector<AdsElement> icons = KIVAdsController::instance->GetAdsElementWithType(AdsElement::kIcon);
    if (icons.empty()) return;
    adsData = Random::Pick(icons);
    // While this level state is 0 the icon is neither decoded nor reported.
    if (DataController::Instance().GetLevelState(1, 1) == 0) return;

    const std::optional<platform::Bitmap> picture = platform::DecodeImageFile(File());
    if (!picture) return Log::Warning("Cannot show the campaign icon {}", adsData.name);
    adsImage->SetTexture(std::make_shared<Texture>(CutRound(*picture)));
    // Reached only once the picture has been decoded, so an unreadable file is not reported as
    // shown.
    Report(AdsCampaignStatus::Act::Shown);
    frame->SetActive(true);
}

}  // namespace game
