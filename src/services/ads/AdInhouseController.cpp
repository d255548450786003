/*
 * Keeps a store of house ads by type, and shows them on request. A login fetches the config, which
 * reloads the saved store and requests campaigns for the main types that have no ad. A campaign's
 * media is downloaded into a capped folder unless it is there already, and its ad enters the store
 * only after that. Each show takes the current ad first and then requests the next, because a
 * request empties the slot. Replies arrive later, so their callbacks check that the controller
 * still exists.
 */
#include "services/ads/AdInhouseController.h"

#include "engine/scene/Node.h"
#include "platform/Preferences.h"
#include "platform/Printable.h"
#include "platform/Services.h"
#include "platform/files/DownloadCache.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "services/ads/ORVAds.h"
#include "services/ads/ORVInterstitialAds.h"
#include "services/ads/ORVVideoAds.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVCore.h"

namespace ORV {
namespace {

constexpr auto kStoreKey = "orv_ads_inhouse";
// 48 MiB, or 50331648 bytes, which makes the limit for the whole folder 96 MiB.
constexpr size_t kLargestMediaBytes = 48 << 20;
constexpr double kDownloadTimeOutSeconds = 180;
/// What the media may take together: two of the largest. The oldest make room for a new one.
constexpr std::uintmax_t kMostCacheBytes = 2 * kLargestMediaBytes;

/// Deletes every file of a folder that has reached the limit.
void RemoveFile(const std::filesystem::path& folder, int limit) {
    const auto files = platform::ListFiles(folder);
    // With a limit of 60, 59 files are all kept and 60 are all deleted.
    if (std::ssize(files) < limit) return;
    for (const auto& file : files) platform::DeleteFile(file);
}

}  // namespace

// Reached without an instance, since the static click, close and show methods raise events too.
AdInhouseController::AdEvents& AdInhouseController::Events() {
    return engine::App().Shared<AdEvents>();
}

void AdInhouseController::OnStarted() {
    // A later controller removes its whole node before it connects to the login, so it never sends
    // requests of its own.
    if (instance) return GetNode().Destroy();
    instance = this;
    ORVBehaviour::OnLoginSuccess().Connect(this, [this] { GetConfig(); });
    // The signal covers later logins; this covers one that happened before the controller started.
    if (ORVCore::Instance().IsLoggedIn()) GetConfig();
}

void AdInhouseController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    // The lambda refers to this method's parameters, so it may only run before the method returns.
    OnShowVideoAd([&](const ORVAdsData& ad) { ORVVideoAds::Spawn(ad, onUserEarnedReward, onAdClosed); });
}

void AdInhouseController::ShowInterstitial(Action onAdClosed) {
    OnShowInterstitialAd([&](const ORVAdsData& ad) { ORVInterstitialAds::Spawn(ad, onAdClosed); });
}

bool AdInhouseController::IsReady(ORVAdsType type) const {
    // Being online is required even though the media is already on disk.
    return Utils::IsOnline() && adsStore.GetAdsData(type);
}

void AdInhouseController::GetConfig() {
    ORVAds::GetConfig([self = engine::Ref<AdInhouseController>(this)](const AdsConfig& config) {
        if (self) self->ApplyConfig(config);
    });
}

void AdInhouseController::ApplyConfig(const AdsConfig& config) {
    // The sweep comes before any request made for this config, so it cannot delete what those
    // requests download.
    RemoveFile(HouseAdFolder(), config.fileLimitCount);
    LoadORVAdsData();
    // With first requests turned off, slots are filled only by the saved store, by explicit loads
    // and after shows.
    if (!config.enableFirstRequestAds) return;
    for (const ORVAdsType type : {ORVAdsType::Icon, ORVAdsStore::InterstitialType(), ORVAdsStore::VideoType()}) {
        if (!adsStore.GetAdsData(type)) LoadAds(type);
    }
}

void AdInhouseController::LoadAds(ORVAdsType type) {
    // The slot is emptied before the reply is known, so it stays empty if no campaign comes.
    adsStore.ResetAds(type);
    ORVAds::LoadAds(type, [self = engine::Ref<AdInhouseController>(this)](const std::optional<Campaign>& campaign) {
        if (self && campaign) self->Accept(*campaign);
    });
}

void AdInhouseController::Accept(const Campaign& campaign) {
    for (const AdsItem& item : campaign.ads) {
        // The server's name becomes part of a path, so it must name a file directly in the folder.
        // A name that changes when invisible characters are removed is refused too, and the
        // warning gives the type instead of the name.
        if (!platform::IsPlainFileName(item.name) || platform::WithoutInvisible(item.name) != item.name) {
            Log::Warning("Skipped an ad of type {}: its name is not a plain file name", NameOf(item.type));
        } else if (item.IsAdsAvaiable()) {
            // The media is there from an earlier download, so the ad can be used at once.
            adsStore.UpdateAdsData(campaign, item, HouseAdFolder());
        } else {
            // The routine outlives the campaign passed in here, so it takes its own copies: the
            // item, and a campaign with the id but no ads.
            StartRoutine(DownloadFile({.id = campaign.id}, item));
        }
    }
}

// The client refuses any address but http(s), in redirects too.
engine::Routine AdInhouseController::DownloadFile(Campaign campaign, AdsItem item) {
    const platform::HttpTransfer transfer = engine::Platform().Http().Send(
        {.url = item.url, .timeoutSeconds = kDownloadTimeOutSeconds, .maxReplyBytes = kLargestMediaBytes});
    while (!transfer.IsDone()) co_await engine::NextFrame();

    const platform::HttpResponse& response = transfer.Response();
    if (!response.IsSuccess()) co_return Log::Warning("Cannot download {}: {}", item.name, response.Problem());

    const std::filesystem::path file = HouseAdFolder() / item.name;
    std::vector<std::filesystem::path> cached = platform::ListFiles(HouseAdFolder());
    // A file of the same name is about to be overwritten, so it is not offered for deletion.
    std::erase(cached, file);
    if (!platform::TrimCache(HouseAdFolder(), std::move(cached), response.body.size(), kMostCacheBytes)) {
        co_return Log::Warning("Skipped the house ad {}: it would leave too little room on the disk", item.name);
    }
    const std::error_code error = platform::TryWriteFile(file, response.body);
    // Leaving here keeps the store from naming a file that was not written.
    if (error) co_return platform::ReportWriteFailure("Cannot keep the house ad " + file.string(), error);

    // Updated and saved only now that the media is on disk, so a download cut short leaves no
    // entry behind.
    adsStore.UpdateAdsData(campaign, item, HouseAdFolder());
    SaveORVAdsData();
}

void AdInhouseController::ShowAd(ORVAdsType type, const OpenAd& onOpenAd) {
    if (const std::optional<ORVAdsData> adsData = adsStore.GetAdsData(type)) {
        ShowAd(*adsData, onOpenAd);
    } else {
        Events().OnAdLoadFailEvent.Emit(std::runtime_error("Load Ad " + NameOf(type) + " failed"));
    }
    // Must follow the show, as it empties the slot. It also runs when there was no ad, which makes
    // a failed show ask for a new one.
    LoadAds(type);
}

void AdInhouseController::ShowAd(const ORVAdsData& adsData, const OpenAd& onOpenAd) {
    // An exception from the opener becomes an event, so that the caller still goes on to request
    // the next ad.
    try {
        Notify(onOpenAd, adsData);
    } catch (const std::exception& error) {
        Events().OnAdOpenFailEvent.Emit(adsData, error);
    }
    ORVAds::ActionAds(AdsActionType::Show, adsData.type, adsData.id);
}

// Does not report the click to the server; FullScreenAdView does that just before it calls this.
void AdInhouseController::OnClickAd(const ORVAdsData& adsData) {
    Events().OnAdClickEvent.Emit(adsData);
    ORVAds::OpenInstallLink(adsData);
}

void AdInhouseController::OnCLoseAd(const ORVAdsData& adsData) {
    Events().OnAdCloseEvent.Emit(adsData);
}

void AdInhouseController::LoadORVAdsData() {
    const std::string text = engine::Prefs().GetString(kStoreKey);
    try {
        // With no saved text, or with text that cannot be parsed, the store in memory stays as it
        // is.
        if (!text.empty()) adsStore = platform::FromJsonText<ORVAdsStore>(text);
    } catch (const platform::JsonError& error) {
        Log::Error("The preference {} cannot be read: {}", kStoreKey, error.what());
    }
}

void AdInhouseController::SaveORVAdsData() const {
    engine::Prefs().SetString(kStoreKey, platform::ToJsonText(adsStore));
}

}  // namespace ORV
