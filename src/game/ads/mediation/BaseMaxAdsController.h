#pragma once

#include "game/Prelude.h"
#include "game/ads/mediation/ORVMaxCounterLog.h"
#include "platform/outside/AdMediation.h"
#include "services/ads/AdInterfaces.h"

namespace game {

/// Keeps one rewarded video and one interstitial loaded from the mediation service, retries failed loads with a growing
/// delay, and shows an ad with its caller's callbacks. A show that was accepted ends in exactly one close callback,
/// also when the ad fails to display; one asked for with no ad ready calls nothing. No exception from a callback
/// reaches the mediation service: those of the rewarded video's callbacks are logged, that of an interstitial's close
/// is dropped.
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
    // Who sees an ad, as the back end groups its players.
    virtual std::string GetTargetLevel() const = 0;
    virtual std::string GetGroup() const = 0;
    virtual std::string GetSubGroup() const = 0;
    virtual std::string GetUserType() const = 0;

    void OnCreated() override;

private:
    /// What reports the first of each step.
    struct Counters {
        void (*load)();
        void (*loadSuccess)();
        void (*show)();
        void (*showSuccess)();
    };

    /// The state of one format.
    struct Slot {
        platform::AdFormat format;
        Counters counters;
        /// Whether an exception from the close callback is logged; either way it goes no further.
        bool reportsCloseFailure;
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
    void LogImpression(const platform::AdInfo& adInfo) const;
    /// Calls and forgets a callback. What it throws stops here, and is logged if `reportsFailure`.
    void CallOnce(Action& callback, bool reportsFailure);

    Slot rewarded{platform::AdFormat::Rewarded,
                  {ORVMaxCounterLog::CounterFirstRewardedLoad, ORVMaxCounterLog::CounterFirstRewardedLoadSuccess,
                   ORVMaxCounterLog::CounterFirstRewardedShow, ORVMaxCounterLog::CounterFirstRewardedShowSuccess},
                  true};
    Slot interstitial{platform::AdFormat::Interstitial,
                      {ORVMaxCounterLog::CounterFirstInterLoad, ORVMaxCounterLog::CounterFirstInterLoadSuccess,
                       ORVMaxCounterLog::CounterFirstInterShow, ORVMaxCounterLog::CounterFirstInterShowSuccess},
                      false};
    platform::AdMediation::Subscription subscription;
};

}  // namespace game
