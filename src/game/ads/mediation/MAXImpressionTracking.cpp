#include "game/ads/mediation/MAXImpressionTracking.h"

#include "game/Prelude.h"
#include "platform/Services.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/Attribution.h"
#include "services/analytics/ORVAnalytics.h"

namespace game {

void MAXImpressionTracking::LogImpression(const platform::AdInfo& ad, const Viewer& viewer) {
    const std::string adPlatform = "AppLovin";
    const std::string currency = "USD";
    Platform().Analytics().LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                                      {"ad_source", ad.networkName},
                                                      {"ad_unit_name", ad.adUnitId},
                                                      {"ad_format", ad.adFormat},
                                                      {"value", ad.revenue},
                                                      {"currency", currency}});
    Platform().Attribution().TrackAdRevenue({.source = "applovin_max_sdk",
                                             .revenue = ad.revenue,
                                             .currency = currency,
                                             .network = ad.networkName,
                                             .unit = ad.adUnitId,
                                             .placement = ad.placement});
    ORV::ORVAnalytics::AdImpressionLog(viewer.targetLevel, adPlatform, ad.networkName, ad.adFormat, ad.revenue,
                                       viewer.group, viewer.userType, viewer.subGroup);
}

}  // namespace game
