#pragma once

#include <optional>

#include "services/ads/AdRecords.h"
#include "services/core/Callbacks.h"

namespace ORV {

/// The calls to the house-ad server. They need a login; without a client component nothing is sent or called.
class ORVAds {
public:
    /// Any failure gives the default configuration.
    static void GetConfig(const std::function<void(const AdsConfig&)>& callBack);
    static void LoadAds(ORVAdsType type, const std::function<void(const std::optional<Campaign>&)>& onComplete,
                        ErrorCallback errorCallback = {});
    /// Reports a show or a click.
    static void ActionAds(AdsActionType act, ORVAdsType type, const std::string& campId, const Action& onComplete = {},
                          ErrorCallback errorCallback = {});
    /// Asks which kind of ad to try first. Any failure gives out-house.
    static void GetAdSource(ORVAdsType type, const std::function<void(AdSourceType)>& onComplete);

    /// Opens an ad's link if it leads to the web or a store.
    static void OpenInstallLink(const ORVAdsData& ad);
};

}  // namespace ORV
