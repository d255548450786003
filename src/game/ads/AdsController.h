#pragma once

#include <string>

#include "game/ads/AdsDataCollection.h"
#include "game/frame/Singleton.h"

namespace game {

/// The one place where the game asks for ads. It knows whether a named rewarded offer may be made now and whether an
/// interstitial is due, and it starts both. The operations are static, and answer "no ad" while there is no controller.
class AdsController final : public Singleton<AdsController> {
public:
    /// Where an interstitial is asked for. Each place skips its own number of requests.
    enum Request { kPause = 0, kWin = 1, kFail = 2 };

    /// Takes the limits and rules of the player's ads class.
    static void InitAds();

    /// Whether rewarded offers are open to the player at all: level 1-3 is won and the device is online.
    static bool IsRewardVideoAdsReady();
    /// Whether the offer's quota and cool-down allow it now.
    static bool CanShowAds(const std::string& adsName);
    /// Counts one watched video of the offer, and saves.
    static void OnWatchAdsCompleted(const std::string& adsName);
    /// Starts the offer's count again, and saves if that changed it, so that a restart cannot bring the old count back.
    static void ResetAdsCount(const std::string& adsName);
    static AdsSetting GetAdsSettingByName(const std::string& name);

    /// Plays a rewarded video. `onAdClosed` runs exactly once, after any reward; with no video ready it runs inside
    /// this call. Neither callback runs once `owner` is gone, and either may be empty.
    static void ShowVideoReward(Component& owner, Action onUserEarnedReward, Action onAdClosed);

    /// Whether an interstitial is due. Asking advances the skip counter of `type`, a Request.
    static bool CanShowIntersAds(int chap, int level, int type);
    /// Shows an interstitial. The callback runs as that of ShowVideoReward does.
    static void ShowInterstitial(Component& owner, Action onIntersAdsClosed);
    /// Starts the gap before the next interstitial anew.
    static void ResetTimeStamp();
    /// What the removed-ads offer goes by.
    static int InterstitialDisplayedCount();

private:
    void OnCreated() override;
    void LoadAdsData();
    void SaveAdsData() const;
    /// Starts every offer's record anew.
    void ResetData();
    /// Advances the counter of a kind of request, and says whether this one is to be skipped.
    bool SkipsRequest(int type);

    std::vector<AdsSetting> adsSettings;
    AdsDataCollection adsDataCollection;
    std::optional<AdsFullCondition> adsFullCondition;
    /// The requests skipped since the last interstitial, by Request.
    std::array<int, 3> skipped{};
    /// The game time at which the gap before the next interstitial began.
    double timeStamp = -1000;
    int interstitialDisplayedCount = 0;
};

}  // namespace game
