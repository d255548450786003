#pragma once

#include <exception>

#include "engine/scene/Component.h"
#include "services/ads/AdInterfaces.h"
#include "services/ads/ORVAdsStore.h"

namespace ORV {

/// The provider of house ads. After each login it fetches a campaign for every empty slot and downloads its media;
/// it shows the ads, reports each show, and at once asks for the next one. The first one started is the run's.
class AdInhouseController : public engine::Component, public Ads::IAdsInterface {
public:
    /// Puts an ad on screen.
    using OpenAd = std::function<void(const ORVAdsData&)>;

    struct AdEvents {
        engine::Signal<const ORVAdsData&> OnAdClickEvent;
        engine::Signal<const ORVAdsData&> OnAdOpenedEvent;  // Reserved; nothing raises it.
        engine::Signal<const ORVAdsData&> OnAdCloseEvent;
        engine::Signal<const ORVAdsData&, const std::exception&> OnAdOpenFailEvent;
        /// A show was asked of a slot that holds no ready ad.
        engine::Signal<const std::exception&> OnAdLoadFailEvent;
    };

    static AdInhouseController* Instance() { return instance; }
    static AdEvents& Events();

    // When no ad is ready, a show calls neither of its callbacks.
    void LoadRewardedVideo() override { LoadAds(ORVAdsStore::VideoType()); }
    bool IsVideoRewardAdsReady() override { return IsReady(ORVAdsStore::VideoType()); }
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
    void LoadInterstitial() override { LoadAds(ORVAdsStore::InterstitialType()); }
    bool IsInterstitialAdsReady() override { return IsReady(ORVAdsStore::InterstitialType()); }
    void ShowInterstitial(Action onAdClosed) override;

    void LoadIconAd() { LoadAds(ORVAdsType::Icon); }
    void LoadBannerAd() { LoadAds(ORVAdsType::Banner); }
    bool IsBannerAdsReady() const { return IsReady(ORVAdsType::Banner); }
    void OnShowIconAd(const OpenAd& onOpenAd) { ShowAd(ORVAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(const OpenAd& onOpenAd) { ShowAd(ORVAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(const OpenAd& onOpenAd) { ShowAd(ORVAdsType::Square, onOpenAd); }
    void OnShowInterstitialAd(const OpenAd& onOpenAd) { ShowAd(ORVAdsStore::InterstitialType(), onOpenAd); }
    void OnShowVideoAd(const OpenAd& onOpenAd) { ShowAd(ORVAdsStore::VideoType(), onOpenAd); }

    /// Asks for the server's limits, sweeps the media folder, reloads the store and fills its main slots.
    void GetConfig();
    /// Empties a slot and fetches a campaign for it.
    void LoadAds(ORVAdsType type);
    std::optional<ORVAdsData> GetAdsData(ORVAdsType type) const { return adsStore.GetAdsData(type); }
    /// Shows the slot's ad, if it has one, and fetches the next.
    void ShowAd(ORVAdsType type, const OpenAd& onOpenAd);
    static void ShowAd(const ORVAdsData& adsData, const OpenAd& onOpenAd);

    static void OnClickAd(const ORVAdsData& adsData);
    static void OnCLoseAd(const ORVAdsData& adsData);

private:
    void OnStarted() override;

    bool IsReady(ORVAdsType type) const;
    void ApplyConfig(const AdsConfig& config);
    void Accept(const Campaign& campaign);
    engine::Routine DownloadFile(Campaign campaign, AdsItem item);
    void LoadORVAdsData();
    void SaveORVAdsData() const;

    static inline engine::Ref<AdInhouseController> instance;
    ORVAdsStore adsStore;
};

}  // namespace ORV
