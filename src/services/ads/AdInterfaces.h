#pragma once

#include "services/core/Callbacks.h"

// What a provider of ads offers, whether it is an ad network or the house ads.
namespace ORV::Ads {

class IVideoRewardAd {
public:
    virtual ~IVideoRewardAd() = default;
    virtual void LoadRewardedVideo() = 0;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) = 0;
};

class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(Action onAdClosed) = 0;
};

class IAdsInterface : public IVideoRewardAd, public IInterstitialAd {};

class IBannerAd {
public:
    virtual ~IBannerAd() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class IMrecAd {
public:
    virtual ~IMrecAd() = default;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace ORV::Ads
