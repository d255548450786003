/*
 * Decides whether a rewarded offer or an interstitial may be shown, and starts it through
 * MaxAdsController. The watch records are loaded when the controller is created; InitAds then
 * brings in the limits and rules of the player's class, and until it has done so no interstitial
 * is due. CanShowAds judges an offer by the record that OnWatchAdsCompleted updates and saves.
 * Interstitials depend on that same check for one special offer, and on skip counters and a time
 * gap held in memory.
 */
#include "game/ads/AdsController.h"

#include "game/ads/mediation/MaxAdsController.h"
#include "game/analytics/ORVController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "platform/Services.h"
#include "platform/files/RecordFile.h"
#include "platform/net/Reachability.h"

namespace game {
namespace {

/// An offer's count starts again once it has not been used for this long.
constexpr double kCountingWindowSeconds = 18 * 3600;
/// Rewarded offers open once this level of the first restaurant is won.
constexpr int kLevelBeforeVideos = 3;
/// Watching this offer's video keeps interstitials away for as long as it cannot be offered again.
constexpr const char* kNoInterstitialOffer = "no_interstitial";
constexpr const char* kSpendKey = "user_iap_value";

/// The lifetime count of one format, and what its fifth and tenth ad report.
struct StartCounter {
    const char* key;
    Milestone fifth;
    Milestone tenth;

    void Count() const {
        const int count = Prefs().GetInt(key) + 1;
        Prefs().SetInt(key, count);
        // Tested for equality, so that each milestone is reported by one start only: the sixth
        // reports nothing.
        if (count == 5) ORVController::AdjustLog_Level(fifth);
        if (count == 10) ORVController::AdjustLog_Level(tenth);
    }
};
constexpr StartCounter kRewardedStarts{"COUNT_REWARD_ADS", Milestone::Rewarded5, Milestone::Rewarded10};
constexpr StartCounter kInterstitialStarts{"COUNT_INTER_ADS", Milestone::Interstitial5, Milestone::Interstitial10};

std::filesystem::path DataPath() {
    return Platform().DataFolder() / "ads_data.dat";
}

// Guards a callback against an owner that is gone by the time the ad ends. The wrapper can be
// called even when the action inside is empty.
Action WhileAlive(const Ref<Component>& owner, Action action) {
    return [owner, action = std::move(action)] {
        if (owner && action) action();
    };
}

}  // namespace

void AdsController::OnCreated() {
    Singleton::OnCreated();
    // An extra controller removes itself before it loads anything, so the records have a single
    // holder.
    if (instance != this) return DestroyComponent();
    LoadAdsData();
}

void AdsController::LoadAdsData() {
    if (auto stored = platform::LoadRecordFile<AdsDataCollection>(DataPath())) {
        adsDataCollection = std::move(*stored);
    } else {
        ResetData();
    }
}

void AdsController::ResetData() {
    adsDataCollection = {};
    // Before InitAds the settings are empty, and so is the list stored here; InitAds adds the
    // offers later.
    adsDataCollection.UpdateAdsCollection(adsSettings);
    SaveAdsData();
}

void AdsController::SaveAdsData() const {
    platform::SaveRecordFile(DataPath(), adsDataCollection);
}

void AdsController::InitAds() {
    if (!instance) return;
    const PlayerClassifyController& classes = PlayerClassifyController::Instance();
    instance->adsSettings = classes.GetAdsSettings().adsSettings;
    instance->adsFullCondition = classes.GetAdsFullCondition();
    instance->adsDataCollection.UpdateAdsCollection(instance->adsSettings);
}

bool AdsController::IsRewardVideoAdsReady() {
    return instance && DataController::Instance().GetLevelState(1, kLevelBeforeVideos) > 0 &&
           Platform().Network().IsReachable();
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& name) {
    if (!instance) return {};
    const std::vector<AdsSetting>& settings = instance->adsSettings;
    // Searched from the back, so the last of several entries with one name wins, as in
    // GetAdsDataByName. An unknown name gets the default limits: one show and 1800 seconds.
    const auto last =
        std::find_if(settings.rbegin(), settings.rend(), [&](auto& entry) { return entry.adsName == name; });
    return last == settings.rend() ? AdsSetting() : *last;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    if (!instance) return false;
    AdsData unknown;
    AdsData* stored = instance->adsDataCollection.GetAdsDataByName(adsName);
    // An offer without a record is judged as an unused one under the name "default". Otherwise
    // this refers to the stored record, so the reset below changes it.
    AdsData& record = stored ? *stored : unknown;
    const AdsSetting setting = GetAdsSettingByName(record.adsName);
    const double elapsed = DataController::LocalStamp() - record.adsTimeStamp;
    // The window runs from the last show, not the first. With quota 2 and cool-down 1800, an offer
    // shown once is refused after 1000 seconds and allowed after 2000; one shown twice has to wait
    // until more than 64800 seconds have passed.
    if (elapsed > kCountingWindowSeconds) record.adsCount = 0;
    return record.adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    if (!instance) return;
    if (AdsData* record = instance->adsDataCollection.GetAdsDataByName(adsName)) {
        ++record->adsCount;
        record->adsTimeStamp = DataController::LocalStamp();
    }
    instance->SaveAdsData();
}

void AdsController::ResetAdsCount(const std::string& adsName) {
    AdsData* record = instance ? instance->adsDataCollection.GetAdsDataByName(adsName) : nullptr;
    // The exchange returns the old count, so the file is written only if there was something to
    // reset.
    if (record && std::exchange(record->adsCount, 0) != 0) instance->SaveAdsData();
}

void AdsController::ShowVideoReward(Component& owner, Action onUserEarnedReward, Action onAdClosed) {
    const Action closed = WhileAlive(owner, std::move(onAdClosed));
    MaxAdsController* mediation = MaxAdsController::instance;
    // With no video the closing callback still runs, so a caller waiting for it can go on. Such a
    // call is not counted as a start.
    if (!mediation || !mediation->IsVideoRewardAdsReady()) return closed();
    mediation->ShowVideoAds(WhileAlive(owner, std::move(onUserEarnedReward)), closed);
    kRewardedStarts.Count();
}

bool AdsController::CanShowIntersAds(int chap, int level, int type) {
    if (!instance || !instance->adsFullCondition) return false;
    if (DataController::Instance().RemoveAds() == 1) return false;
    // Using this offer takes it out of its quota or cool-down, and interstitials stay away until
    // it can be offered again.
    if (!CanShowAds(kNoInterstitialOffer)) {
        Log::Debug("return false CanShowIntersAds 135");
        return false;
    }
    if (Prefs().GetFloat(kSpendKey) >= PlayerClassifyController::Instance().playerClassifyData.moneyThreshold)
        return false;

    const AdsFullCondition& rules = *instance->adsFullCondition;
    // With Chap 2 and Level 5, level 4 of chapters 1 and 2 is refused, while level 5 of chapter 2
    // and level 1 of chapter 3 pass.
    if (rules.Chap >= chap && level < rules.Level) return false;
    // SkipsRequest changes its counter, so it comes after the checks above: requests that they
    // refuse are not counted.
    if (instance->SkipsRequest(type) || Time::Now() - instance->timeStamp <= rules.TimeCheck) return false;
    Log::Debug("return true 184");
    return true;
}

bool AdsController::SkipsRequest(int type) {
    // Another type is neither counted nor skipped, which also keeps the array indexes below within
    // 0 to 2.
    if (type < kPause || type > kFail) return false;
    // The order has to follow Request: pause, win, fail. The caller has made sure that the rules
    // are set.
    const std::array toSkip = {adsFullCondition->PauseCount, adsFullCondition->WinCount, adsFullCondition->FailCount};
    // With WinCount 2, the first two wins are skipped (0 < 2, 1 < 2) and the third passes and sets
    // the counter back to 0. A pause count of -1 needs its own test, since 0 < -1 is false and
    // would let the request through.
    const bool skips = skipped[type] < toSkip[type] || (type == kPause && toSkip[type] == -1);
    skipped[type] = skips ? skipped[type] + 1 : 0;
    if (skips) Log::Debug(" AdsFullConditionWinCount++");
    if (!skips && type != kPause) Log::Debug("AdsFullConditionFailCount = 0");
    return skips;
}

void AdsController::ShowInterstitial(Component& owner, Action onIntersAdsClosed) {
    const Action closed = WhileAlive(owner, std::move(onIntersAdsClosed));
    MaxAdsController* mediation = MaxAdsController::instance;
    if (!mediation || !mediation->IsInterstitialAdsReady()) {
        Log::Debug("khong show duoc ads dauuuuuuuuuuuuuuuuuuuu");
        return closed();
    }
    mediation->ShowInterstitial(closed);
    kInterstitialStarts.Count();
}

void AdsController::ResetTimeStamp() {
    if (instance) instance->timeStamp = Time::Now();
}

int AdsController::InterstitialDisplayedCount() {
    return instance ? instance->interstitialDisplayedCount : 0;
}

}  // namespace game
