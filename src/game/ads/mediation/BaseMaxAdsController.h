#pragma once

#include "game/Prelude.h"
#include "game/ads/mediation/MAXImpressionTracking.h"
#include "services/ads/AdInterfaces.h"

namespace game {

/// Keeps one rewarded video and one interstitial loaded from the mediation service, retries failed loads with a growing
/// delay, and shows an ad with its caller's callbacks. A show that was accepted ends in exactly one close callback,
/// also when the ad fails to display; one asked for with no ad ready calls nothing.
class BaseMaxAdsController : public Component, public ORV::Ads::IAdsInterface {
public:
    void LoadRewardedVideo() override { Load(rewarded); }
    bool IsVideoRewardAdsReady() override { return IsReady(rewarded); }
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;

    void LoadInterstitial() override { Load(interstitial); }
    bool IsInterstitialAdsReady() override { return IsReady(interstitial); }
    void ShowInterstitial(Action onAdClosed) override;

    bool IsRewardOrInterShowing() const { return rewarded.isShowing || interstitial.isShowing; }
    bool IsRewardOrInterClicked() const { return rewarded.isClicked || interstitial.isClicked; }
    void ReleaseMarkAdClick() { rewarded.isClicked = interstitial.isClicked = false; }

    Signal<> OnSdkInitializedEvent;

protected:
    virtual std::string GetRewardVideoAdUnitId() const = 0;
    virtual std::string GetInterstitialAdUnitId() const = 0;
    virtual MAXImpressionTracking::Viewer GetViewer() const = 0;

    void OnCreated() override;

private:
    /// The names under which the first of each step is reported.
    struct Counters {
        const char* load;
        const char* loadSuccess;
        const char* show;
        const char* showSuccess;
    };

    /// The state of one format.
    struct Slot {
        platform::AdFormat format;
        Counters counters;
        bool isLoading = false;
        bool isShowing = false;
        bool isClicked = false;
        int retryAttempt = 0;
        Action onUserEarnedReward;
        Action onAdClosed;
    };

    void OnStarted() override { StartRoutine(WaitMaxSDKInitSuccess()); }
    Routine WaitMaxSDKInitSuccess();

    std::string UnitOf(const Slot& slot) const;
    bool IsReady(const Slot& slot) const;
    void Load(Slot& slot);
    void Show(Slot& slot, Action onUserEarnedReward, Action onAdClosed);
    void Handle(const platform::AdEvent& event);
    void EndLoad(Slot& slot, bool succeeded);
    void EndShow(Slot& slot);
    void CallOnce(Action& callback);

    Slot rewarded{platform::AdFormat::Rewarded,
                  {"02.First_Rewarded_Load", "03.First_Rewarded_Load_Success", "04.First_Rewarded_Show",
                   "04_01.First_Rewarded_Show_Success"}};
    Slot interstitial{
        platform::AdFormat::Interstitial,
        {"05.First_Inter_Load", "06.First_Inter_LoadSuccess", "07.First_Inter_Show", "07_01.First_Inter_Show_Success"}};
    platform::AdMediation::Subscription subscription;
};

}  // namespace game
