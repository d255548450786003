/*
 * Gives each step of an ad's life its own method, which differs from the others only in the step
 * word. They all meet in Track, which builds one event and passes it to ORVAnalytics::LogEvent.
 * Nothing is remembered between calls, so the order of the steps is not checked.
 */
#pragma once

#include "services/analytics/ORVAnalytics.h"

namespace ORV {

/// Logs each step in the life of an ad as an "ads_tracking" event.
class ORVAdTracking {
public:
    using Unit = const std::string&;

    static void LoadAd(AdPlatform by, AdType type, Unit id) { Track("load", by, type, id); }
    static void OnAdLoaded(AdPlatform by, AdType type, Unit id) { Track("load_success", by, type, id); }
    static void OnAdLoadFailed(AdPlatform by, AdType type, Unit id) { Track("load_failed", by, type, id); }
    static void OnAdShowSuccess(AdPlatform by, AdType type, Unit id) { Track("show_success", by, type, id); }
    static void OnAdShowFailed(AdPlatform by, AdType type, Unit id) { Track("show_failed", by, type, id); }
    static void OnAdHidden(AdPlatform by, AdType type, Unit id) { Track("hidden", by, type, id); }
    static void OnAdClick(AdPlatform by, AdType type, Unit id) { Track("click", by, type, id); }
    static void OnAdRevenuePaid(AdPlatform by, AdType type, Unit id) { Track("revenue_paid", by, type, id); }

private:
    // Platform and type are sent as names here, whereas ORVAnalytics::AdsLog sends the type as a
    // number.
    static void Track(const char* step, AdPlatform by, AdType type, Unit id) {
        ORVAnalytics::LogEvent(
            "ads_tracking", {{"adPlatform", NameOf(by)}, {"adType", NameOf(type)}, {"adUnitId", id}, {"type", step}});
    }
};

}  // namespace ORV
