/*
 * Builds the requests to the house-ad server and turns their outcomes into callbacks. The request
 * methods form an address on the active ad domain and pass it to ORVBehaviour::Send with handlers
 * for success and error. GetConfig and GetAdSource replace a failure with a default value, while
 * LoadAds and ActionAds leave it to the caller's error callback. OpenInstallLink sends nothing and
 * hands a link to the device.
 */
#include "services/ads/ORVAds.h"

#include <utility>

#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"
#include "services/records/ORVSerializer.h"

namespace ORV {
namespace {

// The type goes into the address as its number. Paths without a placeholder, such as the one for
// the configuration, leave it at its default because it has no place to appear.
std::string AdsUrl(const char* path, ORVAdsType type = {}) {
    return DomainHelper::FormatUrl(DomainHelper::Active().domainAds, path, static_cast<int>(type));
}

}  // namespace

// The request routine reports an exception from a success callback as an error, so that case ends in the default too.
void ORVAds::GetConfig(const std::function<void(const AdsConfig&)>& callBack) {
    // Both outcomes share this function: an empty optional, from a failed request or an empty
    // decoding result, becomes a default AdsConfig.
    const auto deliver = [callBack](const std::optional<AdsConfig>& config) {
        Notify(callBack, config.value_or(AdsConfig()));
    };
    ORVBehaviour::Send(RequestInfo::Get(AdsUrl("/api/ads/config")),
                       ORVSerializer::Decoding<AdsConfig>("AdsConfig", deliver),
                       [deliver](std::int64_t, const std::string&) { deliver(std::nullopt); });
}

void ORVAds::LoadAds(ORVAdsType type, const std::function<void(const std::optional<Campaign>&)>& onComplete,
                     ErrorCallback errorCallback) {
    // Without a completion callback there is no one to decode for, so an empty text callback goes
    // along. Errors still reach errorCallback.
    ORVBehaviour::Send(RequestInfo::Get(AdsUrl("/api/ads/load?type={}", type)),
                       onComplete ? ORVSerializer::Decoding<Campaign>("Campaign", onComplete) : TextCallback(),
                       std::move(errorCallback));
}

void ORVAds::ActionAds(AdsActionType act, ORVAdsType type, const std::string& campId, const Action& onComplete,
                       ErrorCallback errorCallback) {
    ORVBehaviour::Send(
        ORVRequestResolver::Resolve(AdsUrl("/api/ads/interact"), ActionAdsData{campId, act, type}),
        [onComplete](const std::string&) { Notify(onComplete); }, std::move(errorCallback));
}

void ORVAds::GetAdSource(ORVAdsType type, const std::function<void(AdSourceType)>& onComplete) {
    const auto deliver = [onComplete](const std::string& reply) {
        // A reply that does not parse as an integer counts as out-house. A parsed number is cast
        // without a range check, so a receiver must cope with values that have no enumerator.
        const std::optional<int> source = Utils::ParseInteger<int>(reply);
        Notify(onComplete, source ? static_cast<AdSourceType>(*source) : AdSourceType::OutHouse);
    };
    ORVBehaviour::Send(RequestInfo::Get(AdsUrl("/api/ads/getAdSource?type={}", type)), deliver,
                       [onComplete](std::int64_t, const std::string&) { Notify(onComplete, AdSourceType::OutHouse); });
}

void ORVAds::OpenInstallLink(const ORVAdsData& ad) {
    if (platform::IsHttpUrl(ad.urlRedirect) || ad.urlRedirect.starts_with("market://")) {
        engine::Platform().Device().OpenLink(ad.urlRedirect);
    } else {
        Log::Warning("The link of a house ad of type {} leads neither to the web nor to a store", NameOf(ad.type));
    }
}

}  // namespace ORV
