#pragma once

#include <array>
#include <optional>

#include "services/ads/AdRecords.h"

namespace ORV {

/// The house ads that are ready, one slot for each type. A slot whose file is gone reads as empty.
class ORVAdsStore {
public:
    static bool IsLandScape();
    /// The full-screen and video types that suit the screen's shape now.
    static ORVAdsType InterstitialType() {
        return IsLandScape() ? ORVAdsType::AdFullLandscape : ORVAdsType::AdFullPortrait;
    }
    static ORVAdsType VideoType() { return IsLandScape() ? ORVAdsType::VideoAdLandscape : ORVAdsType::VideoAdPortrait; }

    /// For a full-screen or video type this gives the ad for the screen's shape, whichever shape was named.
    std::optional<ORVAdsData> GetAdsData(ORVAdsType type) const;
    std::optional<ORVAdsData> GetIconAd() const { return Ready(ORVAdsType::Icon); }
    std::optional<ORVAdsData> GetBannerAd() const { return Ready(ORVAdsType::Banner); }
    std::optional<ORVAdsData> GetSquareAd() const { return Ready(ORVAdsType::Square); }
    std::optional<ORVAdsData> GetInterstitialAd() const { return Ready(InterstitialType()); }
    std::optional<ORVAdsData> GetVideoAd() const { return Ready(VideoType()); }

    /// These two change nothing for a type that has no slot.
    void ResetAds(ORVAdsType type);
    void UpdateAdsData(const Campaign& campaign, const AdsItem& item, const std::filesystem::path& folder);

    void Fields(auto& field) {
        for (size_t i = 0; i < slots.size(); ++i) field(kSlotNames[i], slots[i]);
    }

private:
    static constexpr std::array kSlotNames{
        "icon", "banner", "square", "adFullPortrait", "adFullLandscape", "videoPortrait", "videoLandscape"};

    std::optional<ORVAdsData> Ready(ORVAdsType type) const;

    std::array<std::optional<ORVAdsData>, kSlotNames.size()> slots;
};

}  // namespace ORV
