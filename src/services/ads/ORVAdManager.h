#pragma once

#include <utility>
#include <vector>

#include "services/ads/AdInhouseController.h"

namespace ORV {

/// Routes each show to a house ad or to the first ready ad network, trying first whichever the house-ad server asks
/// for. When nothing can be shown, no callback runs.
class ORVAdManager : public engine::Component {
public:
    /// The networks on this node and the active ones below it are found at the start; this adds one after that.
    template <class Controller>
    void AddAdOutHouseController(Controller& adController) {
        adOutHouseController.push_back({adController, &adController});
    }

    virtual bool CanShowAds(const std::string& /*adsName*/) { return true; }
    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    virtual void ShowVideoAds(const Action& onUserEarnedReward, const Action& onAdClosed);
    /// `OnShowCompleted` runs as soon as a show has begun.
    virtual void ShowInterstitial(const Action& OnShowCompleted, const Action& onAdClosed);

    // These pass the server's choice by, and say whether an ad was shown.
    bool ShowVideoAdsInHouse(const Action& onUserEarnedReward, const Action& onAdClosed);
    bool ShowVideoAdsOutHouse(const Action& onUserEarnedReward, const Action& onAdClosed);
    bool ShowInterstitialInHouse(const Action& OnShowCompleted, const Action& onAdClosed);
    bool ShowInterstitialOutHouse(const Action& OnShowCompleted, const Action& onAdClosed);

protected:
    /// Without a house-ad controller, only the networks are used.
    explicit ORVAdManager(engine::Ref<AdInhouseController> adInhouseController)
        : adInhouseController(std::move(adInhouseController)) {}

    void OnStarted() override;

private:
    using Provider = Ads::IAdsInterface;
    using ReadyTest = bool (Provider::*)();

    struct Network {
        engine::Owner owner;
        Provider* provider;
    };

    /// One show, with what differs between the two formats.
    struct Show {
        ORVAdsType type;
        std::function<bool()> inHouse;
        std::function<bool()> outHouse;
        bool warns;
    };

    void CollectNetworks(const engine::Node& node);
    Provider* ReadyOutHouse(ReadyTest isReady) const;
    Provider* ReadyInHouse(ReadyTest isReady) const;
    static bool PlayVideo(Provider* provider, const Action& onUserEarnedReward, const Action& onAdClosed);
    static bool PlayInterstitial(Provider* provider, const Action& OnShowCompleted, const Action& onAdClosed);
    void Route(const Show& show);
    void ShowInHouseFirst(const Show& show);
    void ShowOutHouseFirst(const Show& show);

    engine::Ref<AdInhouseController> adInhouseController;
    std::vector<Network> adOutHouseController;
};

}  // namespace ORV
