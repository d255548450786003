#include "services/ads/ORVAdManager.h"

#include "engine/scene/Node.h"
#include "services/ads/ORVAds.h"
#include "services/core/LogUtil.h"

namespace ORV {

void ORVAdManager::OnStarted() {
    adOutHouseController.clear();
    CollectNetworks(GetNode());
}

bool ORVAdManager::IsRewardVideoAdsReady() {
    return ReadyOutHouse(&Provider::IsVideoRewardAdsReady) || ReadyInHouse(&Provider::IsVideoRewardAdsReady);
}

bool ORVAdManager::IsInterstitialReady() {
    return ReadyOutHouse(&Provider::IsInterstitialAdsReady) || ReadyInHouse(&Provider::IsInterstitialAdsReady);
}

void ORVAdManager::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    const auto play = [=](Provider& provider) { provider.ShowVideoAds(onUserEarnedReward, onAdClosed); };
    Route({ORVAdsStore::VideoType(), &Provider::IsVideoRewardAdsReady, play, false});
}

void ORVAdManager::ShowInterstitial(Action OnShowCompleted, Action onAdClosed) {
    const auto play = [=](Provider& provider) {
        provider.ShowInterstitial(onAdClosed);
        Notify(OnShowCompleted);
    };
    Route({ORVAdsStore::InterstitialType(), &Provider::IsInterstitialAdsReady, play, true});
}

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
        if (network.owner && (network.provider->*isReady)()) return network.provider;
    }
    return nullptr;
}

ORVAdManager::Provider* ORVAdManager::ReadyInHouse(ReadyTest isReady) const {
    Provider* house = adInhouseController.Get();
    return house && (house->*isReady)() ? house : nullptr;
}

void ORVAdManager::Route(const Show& show) {
    if (!adInhouseController) {
        if (Provider* network = ReadyOutHouse(show.isReady)) show.play(*network);
        return;
    }
    ORVAds::GetAdSource(show.type, [self = engine::Ref<ORVAdManager>(this), show](AdSourceType source) {
        // An exception must not reach the request routine, which would answer it with a second show.
        engine::Guarded(self, [&] {
            if (self) source == AdSourceType::InHouse ? self->ShowInHouseFirst(show) : self->ShowOutHouseFirst(show);
        });
    });
}

void ORVAdManager::ShowInHouseFirst(const Show& show) {
    if (Provider* house = ReadyInHouse(show.isReady)) return show.play(*house);
    if (adInhouseController) adInhouseController->LoadAds(show.type);
    if (Provider* network = ReadyOutHouse(show.isReady)) show.play(*network);
}

void ORVAdManager::ShowOutHouseFirst(const Show& show) {
    if (Provider* network = ReadyOutHouse(show.isReady)) return show.play(*network);
    if (show.warns) Log::Warning("No Ads OutHouse");
    if (Provider* house = ReadyInHouse(show.isReady)) return show.play(*house);
    if (show.warns) Log::Warning("No Ads Inhouse");
    if (adInhouseController) adInhouseController->LoadAds(show.type);
}

}  // namespace ORV
