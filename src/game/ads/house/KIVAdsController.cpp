/*
 * Keeps a list of campaigns and their media on disk, and shows a random one as a video or an
 * interstitial. FetchCampaigns loads the saved list, asks the server for a newer one and downloads
 * the missing files one after another. Showing never waits for this: it picks from the elements
 * whose files are already on disk, so an ad can appear while other files are still on their way.
 * Each show is reported to the server.
 */
#include "game/ads/house/KIVAdsController.h"

#include "game/ads/house/KIVInterstitialAds.h"
#include "game/ads/house/KIVVideoAds.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/files/DownloadCache.h"
#include "platform/files/RecordFile.h"
#include "platform/json/Json.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/outside/Device.h"

namespace game {
namespace {

constexpr const char* GET_ADS_LIST_URL = "/api/camp/get";
constexpr const char* UPDATE_CAMP_URL = "/api/camp/update";

constexpr float kStartDelay = 1;
constexpr size_t kMostListBytes = 1 << 20;
constexpr size_t kMostElementBytes = 32 << 20;
constexpr double kDownloadSeconds = 120;
/// What the campaigns' files may take in the data folder together: two of the largest, or many pictures and a few
/// videos. The oldest make room for a new one.
constexpr std::uintmax_t kMostCacheBytes = 2 * kMostElementBytes;

std::filesystem::path DataPath() {
    return Platform().DataFolder() / "ads_inhouse_data.dat";
}

std::string Address(const char* path) {
    return Platform().Settings().Host("campaigns") + path;
}

std::string AppKey() {
    return Platform().Settings().Token("campaignAppKey", "000000000000000000000000");
}

/// Whether it dropped any.
bool DropUnfitCampaigns(AdsCampaignCollection& campaigns) {
    const size_t dropped = campaigns.DropUnfitCampaigns();
    if (dropped > 0) Log::Warning("Dropped {} campaigns that hold more than a house ad needs", dropped);
    return dropped > 0;
}

// Logs why a request failed: the connection's error if there was no connection, otherwise the HTTP
// status.
bool Succeeded(const platform::HttpResponse& response, std::string_view what) {
    if (response.IsSuccess()) return true;
    Log::Warning("Cannot fetch {}: {}", what,
                 response.ConnectionFailed() ? response.error : fmt::format("status {}", response.status));
    return false;
}

}  // namespace

void KIVAdsController::LoadRewardedVideo() {
    throw std::logic_error("loading a house ad on request is not implemented");
}

void KIVAdsController::LoadInterstitial() {
    LoadRewardedVideo();
}

// Takes the transfer by value, so the coroutine has its own handle for as long as it waits.
Routine KIVAdsController::Completion(platform::HttpTransfer transfer) {
    while (!transfer.IsDone()) co_await NextFrame();
}

Routine KIVAdsController::FetchCampaigns() {
    co_await Seconds(kStartDelay);
    // The saved list comes first, because TakeCampaigns compares the server's list with it.
    // Without a readable record the list starts empty, and every fresh campaign counts as new.
    campaigns = platform::LoadRecordFile<AdsCampaignCollection>(DataPath()).value_or(AdsCampaignCollection());
    if (DropUnfitCampaigns(campaigns)) platform::SaveRecordFile(DataPath(), campaigns);

    const std::string url = fmt::format("{}?appId={}&os={}", Address(GET_ADS_LIST_URL), platform::EscapeUrl(AppKey()),
                                        AdsCampaignStatus::kOs);
    const platform::HttpTransfer list = Platform().Http().Send({.url = url, .maxReplyBytes = kMostListBytes});
    co_await Completion(list);
    // After a failed request the saved list stays in use.
    if (!Succeeded(list.Response(), "the campaigns")) co_return;
    for (const AdsElement& element : TakeCampaigns(list.Response().body)) co_await CacheElement(element);
}

// A malformed reply or one without a result leaves the current list and its record untouched. An
// empty result is still a result, and replaces them.
std::vector<AdsElement> KIVAdsController::TakeCampaigns(const std::string& reply) {
    AdsCampaignCollection fresh;
    try {
        fresh = platform::FromJsonText<AdsCampaignCollection>(reply);
    } catch (const platform::JsonError& error) {
        Log::Warning("The list of campaigns is malformed: {}", error.what());
    }
    if (!fresh.result) return {};
    DropUnfitCampaigns(fresh);

    // Must run before the move below, as it compares the fresh list with the old one. A campaign
    // known with time 5 that arrives with time 6 has all its files downloaded again.
    std::vector<AdsElement> downloads = campaigns.ToDownload(fresh);
    campaigns = std::move(fresh);
    platform::SaveRecordFile(DataPath(), campaigns);
    return downloads;
}

Routine KIVAdsController::CacheElement(AdsElement element) {
    const auto path = element.GetAdsPath();
    // Name and address both come from the server, so they are checked before any request is sent.
    if (!path || !platform::IsHttpUrl(element.url)) {
        Log::Warning("A campaign's file has a name or address that is not allowed");
        co_return;
    }
    const platform::HttpTransfer download = Platform().Http().Send(
        {.url = element.url, .timeoutSeconds = kDownloadSeconds, .maxReplyBytes = kMostElementBytes});
    co_await Completion(download);
    if (!Succeeded(download.Response(), element.name)) co_return;
    const std::string& bytes = download.Response().body;
    // The size is known only after the download, and room has to be made before the file is
    // written.
    if (!MakeRoomInCache(*path, bytes.size())) {
        Log::Warning("Skipped the campaign's file {}: it would leave too little room on the disk", element.name);
        co_return;
    }
    if (const std::error_code error = platform::TryWriteFile(*path, bytes)) {
        platform::ReportWriteFailure("Cannot keep the campaign's file " + path->string(), error);
    }
}

// Only campaign media can be dropped: IsCampaignFile leaves out the player's pictures and, by its
// extension, the saved list. The file about to be overwritten is no candidate either.
bool KIVAdsController::MakeRoomInCache(const std::filesystem::path& replaced, std::uintmax_t incoming) {
    std::vector<std::filesystem::path> cached;
    for (auto& file : platform::ListFiles(Platform().DataFolder())) {
        if (file != replaced && IsCampaignFile(file)) cached.push_back(std::move(file));
    }
    const std::optional<size_t> dropped =
        platform::TrimCache(Platform().DataFolder(), std::move(cached), incoming, kMostCacheBytes);
    // An empty optional compares as less than 0, so the value is read only when there is one.
    if (dropped > 0) Log::Info("Dropped the {} oldest of the campaigns' files to make room", *dropped);
    return dropped.has_value();
}

std::vector<AdsElement> KIVAdsController::GetAdsElementWithType(const std::string& type) const {
    std::vector<AdsElement> elements;
    if (!campaigns.result) return elements;
    for (const AdsCampaign& campaign : *campaigns.result) {
        for (const AdsElement& element : campaign.arrImages) {
            if (element.type != type || !element.IsAdsAvaiable()) continue;
            // The campaign's target and id take the place of the element's own. UpdateAdsCampaign
            // sends this id as campId, so it needs elements that come from here.
            elements.push_back({element.type, element.url, element.name, campaign.targetUrl, campaign.id});
        }
    }
    return elements;
}

std::vector<AdsElement> KIVAdsController::Ready(const char* landscape, const char* portrait) const {
    std::vector<AdsElement> elements = GetAdsElementWithType(landscape);
    for (AdsElement& element : GetAdsElementWithType(portrait)) elements.push_back(std::move(element));
    return elements;
}

// The flag starts true and is cleared by the first ShowVideoAds without a network. From then on a
// video counts as ready only while the network is reachable.
bool KIVAdsController::IsVideoRewardAdsReady() {
    return !Videos().empty() && (canShowRewardOffline || Platform().Network().IsReachable());
}

void KIVAdsController::ShowVideoAds(Action onUserEarnedReward, Action onAdClosed) {
    if (!Platform().Network().IsReachable()) {
        canShowRewardOffline = false;
        return;
    }
    // Kept in a local because the picked element may be a reference into it.
    const std::vector<AdsElement> videos = Videos();
    if (videos.empty()) return;
    const AdsElement& video = Random::Pick(videos);
    GetNode()
        .SceneRoot()
        .AddChild("KIVVideoAds")
        .Add<KIVVideoAds>(video, std::move(onUserEarnedReward), std::move(onAdClosed));
    UpdateAdsCampaign(video, AdsCampaignStatus::Act::Shown);
}

// Does not ask for the network, unlike ShowVideoAds, since the picture is already on disk.
void KIVAdsController::ShowInterstitial(Action onClose) {
    const std::vector<AdsElement> pictures = Pictures();
    if (pictures.empty()) return;
    const AdsElement& picture = Random::Pick(pictures);
    GetNode().SceneRoot().AddChild("KIVInterstitialAds").Add<KIVInterstitialAds>(picture, std::move(onClose));
    UpdateAdsCampaign(picture, AdsCampaignStatus::Act::Shown);
}

void KIVAdsController::UpdateAdsCampaign(const AdsElement& element, AdsCampaignStatus::Act act) {
    // The type is text in the campaign list but a number in the report: "5" is sent as 5, and text
    // that does not start with a number as 0.
    const AdsCampaignStatus status{.appId = AppKey(),
                                   .deviceId = Platform().Device().Info().uniqueId,
                                   .campId = element.id,
                                   .act = act,
                                   .type = std::atoi(element.type.c_str())};
    // The routine only keeps the request alive: nobody reads the reply.
    StartRoutine(Completion(Platform().Http().Send({.url = Address(UPDATE_CAMP_URL),
                                                    .method = "POST",
                                                    .headers = {{"Content-Type", "application/json"}},
                                                    .body = platform::ToJsonText(status)})));
}

}  // namespace game
