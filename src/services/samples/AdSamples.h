#pragma once

#include <utility>

#include "services/ads/ORVAdManager.h"
#include "services/samples/SamplePage.h"

namespace ORV::samples {

/// The sample's router. The first one started outlasts scenes, and later ones remove themselves.
class CustomAdsController : public ORVAdManager {
public:
    explicit CustomAdsController(Ref<AdInhouseController> houseAds) : ORVAdManager(std::move(houseAds)) {}

    static inline Ref<CustomAdsController> Instance;

private:
    void OnStarted() override;
};

/// Shows where an ad network plugs in. It is never ready.
class IdleAdNetwork : public engine::Component, public Ads::IAdsInterface {
public:
    void LoadRewardedVideo() override {}
    bool IsVideoRewardAdsReady() override { return false; }
    void ShowVideoAds(Action, Action) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialAdsReady() override { return false; }
    void ShowInterstitial(Action) override {}
};

class SampleIronSourceAdsController : public IdleAdNetwork {};
class SampleMAXAdsController : public IdleAdNetwork {};

/// Logs every event of the house ads.
class ORVAdsEventController : public engine::Component {
    void OnStarted() override;
};

/// Buttons that show the two kinds of ad, and the play time that must go on counting behind them.
class TestAdsController : public Sample {
private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(ShowPlayTime()); }

    engine::Routine ShowPlayTime();
    static void ShowInterstitial();
    static void ShowVideo();

    Ref<Text> textTime;
};

}  // namespace ORV::samples
