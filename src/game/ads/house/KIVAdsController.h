#pragma once

#include "game/ads/house/AdsCampaign.h"
#include "game/frame/Singleton.h"
#include "platform/net/HttpClient.h"
#include "services/ads/AdInterfaces.h"

namespace game {

/// The maker's cross-promotion. When it starts it fetches the campaigns and their pictures and videos into the data
/// folder; it shows them as ads, and reports shows and clicks. With nothing to show, the show operations call nothing.
class KIVAdsController final : public Singleton<KIVAdsController>, public ORV::Ads::IAdsInterface {
public:
    /// These two throw: the controller loads only when it starts.
    void LoadRewardedVideo() override;
    void LoadInterstitial() override;

    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) override;
    bool IsInterstitialAdsReady() override { return !Pictures().empty(); }
    void ShowInterstitial(Action onClose) override;

    /// The elements of a type that are on disk, each with its campaign's id and target.
    std::vector<AdsElement> GetAdsElementWithType(const std::string& type) const;
    void UpdateAdsCampaign(const AdsElement& element, AdsCampaignStatus::Act act);

private:
    void OnStarted() override { StartRoutine(FetchCampaigns()); }

    Routine FetchCampaigns();
    /// Makes the reply the current list, and returns what has to be downloaded for it.
    std::vector<AdsElement> TakeCampaigns(const std::string& reply);
    Routine CacheElement(AdsElement element);
    /// Drops the oldest of the campaigns' files until `incoming` more bytes, which replace `replaced`, fit the cache
    /// and leave room on the disk for the save. False, with nothing dropped, when they cannot.
    static bool MakeRoomInCache(const std::filesystem::path& replaced, std::uintmax_t incoming);
    static Routine Completion(platform::HttpTransfer transfer);

    std::vector<AdsElement> Ready(const char* landscape, const char* portrait) const;
    std::vector<AdsElement> Pictures() const {
        return Ready(AdsElement::kLandscapePicture, AdsElement::kPortraitPicture);
    }
    std::vector<AdsElement> Videos() const { return Ready(AdsElement::kLandscapeVideo, AdsElement::kPortraitVideo); }

    AdsCampaignCollection campaigns;
    bool canShowRewardOffline = true;
};

}  // namespace game
