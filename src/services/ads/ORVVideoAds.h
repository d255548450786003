#pragma once

#include "services/ads/FullScreenAdView.h"
#include "services/ads/VideoImage.h"

namespace ORV {

/// A rewarded house video. The reward comes when the count-down ends, even if the video could not be played.
class ORVVideoAds final : public FullScreenAdView {
public:
    static constexpr int kWaitSeconds = 15;

    static ORVVideoAds& Spawn(ORVAdsData adsData, Action onUserEarnedReward, Action onClose) {
        return AddCanvas("ORVVideoAds")
            .Add<ORVVideoAds>(std::move(adsData), std::move(onUserEarnedReward), std::move(onClose));
    }

    ORVVideoAds(ORVAdsData adsData, Action onUserEarnedReward, Action onClose)
        : FullScreenAdView(std::move(adsData), kWaitSeconds, std::move(onClose)),
          onUserEarnedReward(std::move(onUserEarnedReward)) {}

private:
    void ShowMedia(engine::Node& picture) override { picture.Add<VideoImage>().Play(adsData.GetAdsPath()); }

    void OnCountDownEnded() override {
        installBtn->SetActive(true);
        Notify(onUserEarnedReward);
    }

    Action onUserEarnedReward;
};

}  // namespace ORV
