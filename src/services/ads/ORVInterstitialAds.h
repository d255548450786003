/*
 * Fills a full-screen view on its own canvas with a picture file, and gives the base view the
 * waiting time and the close callback.
 */
#pragma once

#include "services/ads/FullScreenAdView.h"
#include "services/ads/VideoImage.h"

namespace ORV {

/// A house ad that is one picture.
class ORVInterstitialAds final : public FullScreenAdView {
public:
    static constexpr int kWaitSeconds = 5;

    static ORVInterstitialAds& Spawn(ORVAdsData adsData, Action onClose) {
        return AddCanvas("ORVInterstitialAds").Add<ORVInterstitialAds>(std::move(adsData), std::move(onClose));
    }

    ORVInterstitialAds(ORVAdsData adsData, Action onClose)
        : FullScreenAdView(std::move(adsData), kWaitSeconds, std::move(onClose)) {}

private:
    void ShowMedia(engine::Node& picture) override {
        // If the file cannot be shown, the picture's node is switched off.
        picture.SetActive(ShowPictureFile(picture.Add<engine::Image>(), adsData.GetAdsPath()));
    }
};

}  // namespace ORV
