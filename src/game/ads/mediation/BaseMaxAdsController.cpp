/*
 * Runs the load, show and close cycle of the two ad slots. Once the SDK is ready both are loaded,
 * and from there the events that reach Handle drive the state: a failed load schedules a retry,
 * and a closed ad starts the next load. Show leaves the caller's callbacks in the slot, and later
 * events take them out and call them.
 */
#include "game/ads/mediation/BaseMaxAdsController.h"

#include "game/ads/mediation/MAXImpressionTracking.h"
#include "game/ads/mediation/ORVMaxInitialization.h"
#include "game/ads/mediation/ORVMaxTracking.h"
#include "platform/Services.h"
#include "services/core/ORVBehaviour.h"

namespace game {
namespace {

/// The delay before a retry doubles from 2 seconds up to 2 to the power of this.
constexpr int kMostDoublings = 6;

}  // namespace

void BaseMaxAdsController::OnCreated() {
    subscription = Platform().Ads().Subscribe([this](const platform::AdEvent& event) { Handle(event); });
}

Routine BaseMaxAdsController::WaitMaxSDKInitSuccess() {
    co_await Until(ORVMaxInitialization::IsInitSuccess);
    LoadInterstitial();
    LoadRewardedVideo();
    OnSdkInitializedEvent.Emit();
}

void BaseMaxAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    Show(rewarded, std::move(onUserEarnedReward), std::move(onAdClosed));
}

void BaseMaxAdsController::ShowInterstitial(Action onAdClosed) {
    Show(interstitial, {}, std::move(onAdClosed));
}

std::string BaseMaxAdsController::UnitOf(const Slot& slot) const {
    // The slot is told by its address, so pass the member itself: a copy of `rewarded` would get
    // the interstitial's unit.
    return &slot == &rewarded ? GetRewardVideoAdUnitId() : GetInterstitialAdUnitId();
}

bool BaseMaxAdsController::IsReady(const Slot& slot) const {
    return Platform().Ads().IsReady(slot.format, UnitOf(slot));
}

void BaseMaxAdsController::Load(Slot& slot) {
    // Cleared before the early return, so a closed ad stops counting as showing even when no load
    // follows.
    slot.isShowing = false;
    const std::string unit = UnitOf(slot);
    if (slot.isLoading || unit.empty() || IsReady(slot)) return;
    Log::Debug("Loading an ad for {}", unit);
    slot.isLoading = true;
    slot.counters.load();
    ORVMaxTracking::LoadAd(slot.format, unit);
    Platform().Ads().Load(slot.format, unit);
}

void BaseMaxAdsController::Show(Slot& slot, Action onUserEarnedReward, Action onAdClosed) {
    // The attempt counts even with no ad ready; the success is counted only after the check.
    slot.counters.show();
    if (!IsReady(slot)) return;
    slot.isShowing = true;
    slot.counters.showSuccess();
    // This also replaces a reward callback left from an earlier ad whose reward never came.
    slot.onUserEarnedReward = std::move(onUserEarnedReward);
    slot.onAdClosed = std::move(onAdClosed);
    if (auto* client = ORV::ORVBehaviour::GetInstance()) client->PauseForFullScreenAd();
    Platform().Ads().Show(slot.format, UnitOf(slot));
}

void BaseMaxAdsController::Handle(const platform::AdEvent& event) {
    using enum platform::AdEvent::Kind;
    Slot& slot = event.format == rewarded.format ? rewarded : interstitial;
    switch (event.kind) {
        case Loaded:
        case LoadFailed: return EndLoad(slot, event.kind == Loaded);
        case Displayed: return Log::Debug("Showing an ad for {}", event.info.adUnitId);
        case Clicked: slot.isClicked = true; return;
        case ReceivedReward: return CallOnce(slot.onUserEarnedReward, true);
        case RevenuePaid: return LogImpression(event.info);
        case DisplayFailed:
            // An ad that failed to display earns nothing, so its reward callback is dropped. The
            // fall-through still gives the caller its close callback.
            slot.isClicked = false;
            slot.onUserEarnedReward = {};
            [[fallthrough]];
        case Hidden: return EndShow(slot);
    }
}

void BaseMaxAdsController::EndLoad(Slot& slot, bool succeeded) {
    slot.isLoading = slot.isClicked = false;
    // Failures in a row wait 2, 4, 8, 16, 32 and then 64 seconds each time; a success starts the
    // row again.
    slot.retryAttempt = succeeded ? 0 : std::min(slot.retryAttempt + 1, kMostDoublings);
    if (succeeded) return slot.counters.loadSuccess();
    After(this, static_cast<float>(1 << slot.retryAttempt), [this, &slot] { Load(slot); });
}

// The reward callback stays: some networks report the reward after the ad has gone.
void BaseMaxAdsController::EndShow(Slot& slot) {
    // Load comes first because it clears `isShowing`, so the close callback already sees this slot
    // as free.
    Load(slot);
    CallOnce(slot.onAdClosed, slot.reportsCloseFailure);
    if (auto* client = ORV::ORVBehaviour::GetInstance()) client->ResumeAfterFullScreenAd();
}

void BaseMaxAdsController::LogImpression(const platform::AdInfo& adInfo) const {
    // The values are matched to Viewer by position, and all are strings, so a wrong order would
    // still compile.
    MAXImpressionTracking::LogImpression(adInfo, {GetTargetLevel(), GetGroup(), GetSubGroup(), GetUserType()});
}

void BaseMaxAdsController::CallOnce(Action& callback, bool reportsFailure) {
    // The slot is emptied before the call, so a callback that shows another ad can store new
    // callbacks without losing them, and a repeated event finds nothing to call.
    const Action taken = std::exchange(callback, {});
    if (!taken) return;
    try {
        taken();
    } catch (const std::exception& failure) {
        if (reportsFailure) ReportFailure(this, failure);
    }
}

}  // namespace game
