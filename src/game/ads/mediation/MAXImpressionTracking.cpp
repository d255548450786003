/*
 * Sends one paid impression to three receivers in turn. Each has its own struct, which maps the
 * same AdInfo to the names or argument order that receiver takes; only the last also gets the
 * viewer's grouping.
 */
#include "game/ads/mediation/MAXImpressionTracking.h"

#include "game/Prelude.h"
#include "platform/Services.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/Attribution.h"
#include "services/analytics/ORVAnalytics.h"

namespace game {

namespace {

constexpr const char* kAdPlatform = "AppLovin";
// Revenue is passed on unconverted, and two of the three reports put this label beside it; the
// back end's carries no currency.
constexpr const char* kCurrency = "USD";

// The event and parameter names are the ones Google Analytics defines for ad revenue, so they must
// keep this spelling.
struct FirebaseImpressionTracking {
    static void LogImpression(const platform::AdInfo& ad) {
        Platform().Analytics().LogEvent("ad_impression", {{"ad_platform", std::string(kAdPlatform)},
                                                          {"ad_source", ad.networkName},
                                                          {"ad_unit_name", ad.adUnitId},
                                                          {"ad_format", ad.adFormat},
                                                          {"value", ad.revenue},
                                                          {"currency", std::string(kCurrency)}});
    }
};

// The source is Adjust's own identifier for this mediation SDK and differs from `kAdPlatform`. Of
// the three reports only this one carries the placement.
struct AdjustImpressionTracking {
    static void LogImpression(const platform::AdInfo& ad) {
        Platform().Attribution().TrackAdRevenue({.source = "applovin_max_sdk",
                                                 .revenue = ad.revenue,
                                                 .currency = kCurrency,
                                                 .network = ad.networkName,
                                                 .unit = ad.adUnitId,
                                                 .placement = ad.placement});
    }
};

struct ORVImpressionTracking {
    // The user type goes before the sub-group here, the reverse of their order in Viewer.
    static void LogImpression(const platform::AdInfo& ad, const MAXImpressionTracking::Viewer& viewer) {
        ORV::ORVAnalytics::AdImpressionLog(viewer.targetLevel, kAdPlatform, ad.networkName, ad.adFormat, ad.revenue,
                                           viewer.group, viewer.userType, viewer.subGroup);
    }
};

}  // namespace

void MAXImpressionTracking::LogImpression(const platform::AdInfo& ad, const Viewer& viewer) {
    FirebaseImpressionTracking::LogImpression(ad);
    AdjustImpressionTracking::LogImpression(ad);
    ORVImpressionTracking::LogImpression(ad, viewer);
}

}  // namespace game
