/*
 * Finds a source for a video or full-screen ad and starts the ad there. A request becomes a Show
 * that holds one attempt for house ads and one for the networks; Route looks up the preferred
 * source, and the answer decides which attempt runs first. An attempt searches for a ready
 * provider at that moment and returns whether it found one, so the second source is tried only
 * when the first has none. The networks are asked in list order, which makes that order their
 * ranking.
 */
#include "services/ads/ORVAdManager.h"

#include "engine/scene/Node.h"
#include "services/ads/ORVAds.h"
#include "services/core/LogUtil.h"

namespace ORV {

void ORVAdManager::OnStarted() {
    // Emptying the list first keeps a repeated start from listing a network twice. It also drops
    // whatever was added by hand before the start.
    adOutHouseController.clear();
    CollectNetworks(GetNode());
}

bool ORVAdManager::IsRewardVideoAdsReady() {
    return ReadyOutHouse(&Provider::IsVideoRewardAdsReady) || ReadyInHouse(&Provider::IsVideoRewardAdsReady);
}

bool ORVAdManager::IsInterstitialReady() {
    return ReadyOutHouse(&Provider::IsInterstitialAdsReady) || ReadyInHouse(&Provider::IsInterstitialAdsReady);
}

void ORVAdManager::ShowVideoAds(const Action& onUserEarnedReward, const Action& onAdClosed) {
    // The lambdas copy both callbacks, because the answer that runs them may arrive after the
    // caller's references are gone. The type is fixed here, from the shape of the screen at the
    // time of the call.
    Route({.type = ORVAdsStore::VideoType(),
           .inHouse = [=, this] { return ShowVideoAdsInHouse(onUserEarnedReward, onAdClosed); },
           .outHouse = [=, this] { return ShowVideoAdsOutHouse(onUserEarnedReward, onAdClosed); },
           .warns = false});
}

void ORVAdManager::ShowInterstitial(const Action& OnShowCompleted, const Action& onAdClosed) {
    Route({.type = ORVAdsStore::InterstitialType(),
           .inHouse = [=, this] { return ShowInterstitialInHouse(OnShowCompleted, onAdClosed); },
           .outHouse = [=, this] { return ShowInterstitialOutHouse(OnShowCompleted, onAdClosed); },
           .warns = true});
}

bool ORVAdManager::ShowVideoAdsInHouse(const Action& onUserEarnedReward, const Action& onAdClosed) {
    return PlayVideo(ReadyInHouse(&Provider::IsVideoRewardAdsReady), onUserEarnedReward, onAdClosed);
}

bool ORVAdManager::ShowVideoAdsOutHouse(const Action& onUserEarnedReward, const Action& onAdClosed) {
    return PlayVideo(ReadyOutHouse(&Provider::IsVideoRewardAdsReady), onUserEarnedReward, onAdClosed);
}

bool ORVAdManager::ShowInterstitialInHouse(const Action& OnShowCompleted, const Action& onAdClosed) {
    return PlayInterstitial(ReadyInHouse(&Provider::IsInterstitialAdsReady), OnShowCompleted, onAdClosed);
}

bool ORVAdManager::ShowInterstitialOutHouse(const Action& OnShowCompleted, const Action& onAdClosed) {
    return PlayInterstitial(ReadyOutHouse(&Provider::IsInterstitialAdsReady), OnShowCompleted, onAdClosed);
}

bool ORVAdManager::PlayVideo(Provider* provider, const Action& onUserEarnedReward, const Action& onAdClosed) {
    if (provider) provider->ShowVideoAds(onUserEarnedReward, onAdClosed);
    return provider != nullptr;
}

bool ORVAdManager::PlayInterstitial(Provider* provider, const Action& OnShowCompleted, const Action& onAdClosed) {
    if (!provider) return false;
    provider->ShowInterstitial(onAdClosed);
    Notify(OnShowCompleted);
    return true;
}

// Walks depth-first, so the components of a node rank before those of its children. An inactive
// child is skipped with everything below it. The house controller is a Provider too and is left
// out here; otherwise it would also be tried as a network.
void ORVAdManager::CollectNetworks(const engine::Node& node) {
    for (const auto& component : node.Components()) {
        auto* provider = dynamic_cast<Provider*>(component.get());
        if (provider && !dynamic_cast<AdInhouseController*>(provider))
            adOutHouseController.push_back({*component, provider});
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) CollectNetworks(*child);
    }
}

ORVAdManager::Provider* ORVAdManager::ReadyOutHouse(ReadyTest isReady) const {
    for (const Network& network : adOutHouseController) {
        // The owner is tested before the raw pointer is used, since the pointer alone cannot tell
        // that its component is gone.
        if (network.owner && (network.provider->*isReady)()) return network.provider;
    }
    return nullptr;
}

ORVAdManager::Provider* ORVAdManager::ReadyInHouse(ReadyTest isReady) const {
    Provider* house = adInhouseController.Get();
    return house && (house->*isReady)() ? house : nullptr;
}

void ORVAdManager::Route(const Show& show) {
    // With no house controller there is nothing to choose between, so the source is not looked up.
    if (!adInhouseController) {
        show.outHouse();
        return;
    }
    // The closure holds a Ref instead of relying on `this`, as the manager may be destroyed before
    // the answer comes; the show is then dropped. The Show is copied for the same reason.
    ORVAds::GetAdSource(show.type, [self = engine::Ref<ORVAdManager>(this), show](AdSourceType source) {
        // An exception must not reach the request routine, which would answer it with a second show.
        engine::Guarded(self, [&] {
            // Only InHouse puts house ads first. Any other value, even a number outside the
            // enumeration, takes the network path.
            if (self) source == AdSourceType::InHouse ? self->ShowInHouseFirst(show) : self->ShowOutHouseFirst(show);
        });
    });
}

void ORVAdManager::ShowInHouseFirst(const Show& show) {
    if (show.inHouse()) return;
    // No house ad was ready, so one of this type is requested while the networks serve the present
    // show.
    if (adInhouseController) adInhouseController->LoadAds(show.type);
    show.outHouse();
}

void ORVAdManager::ShowOutHouseFirst(const Show& show) {
    if (show.outHouse()) return;
    if (show.warns) Log::Warning("No Ads OutHouse");
    if (show.inHouse()) return;
    if (show.warns) Log::Warning("No Ads Inhouse");
    // Reached only when both sources had nothing. The request can help a later show, but this one
    // ends without a callback.
    if (adInhouseController) adInhouseController->LoadAds(show.type);
}

}  // namespace ORV
