/*
 * Keeps at most one ad for each type, in an array indexed by the type's distance from Icon.
 * HasSlot guards every use of SlotOf, and lookups by type end in Ready, which withholds an ad that
 * is not available.
 */
#include "services/ads/ORVAdsStore.h"

#include "engine/core/Application.h"
#include "platform/Printable.h"

namespace ORV {
namespace {

using enum ORVAdsType;

bool HasSlot(ORVAdsType type) {
    return type >= Icon && type <= VideoAdLandscape;
}

// Call this only when HasSlot is true. The types must stay consecutive and in the order of
// kSlotNames, since the same index picks the name.
size_t SlotOf(ORVAdsType type) {
    return static_cast<size_t>(type) - static_cast<size_t>(Icon);
}

}  // namespace

bool ORVAdsStore::IsLandScape() {
    // A square screen, with an aspect of exactly 1, counts as landscape.
    return engine::App().GetScreen().Aspect() >= 1;
}

std::optional<ORVAdsData> ORVAdsStore::GetAdsData(ORVAdsType type) const {
    if (type == AdFullPortrait || type == AdFullLandscape) return GetInterstitialAd();
    if (type == VideoAdPortrait || type == VideoAdLandscape) return GetVideoAd();
    return Ready(type);
}

void ORVAdsStore::ResetAds(ORVAdsType type) {
    if (HasSlot(type)) slots[SlotOf(type)].reset();
}

void ORVAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& item, const std::filesystem::path& folder) {
    if (HasSlot(item.type))
        slots[SlotOf(item.type)] = {platform::WithoutInvisible(campaign.id), item.type, item.name,
                                    platform::WithoutInvisible(item.installLink), folder / item.name};
}

std::optional<ORVAdsData> ORVAdsStore::Ready(ORVAdsType type) const {
    if (!HasSlot(type)) return std::nullopt;
    const std::optional<ORVAdsData>& ad = slots[SlotOf(type)];
    return ad && ad->IsAdsAvaiable() ? ad : std::nullopt;
}

}  // namespace ORV
