/*
 * Turns enumerators into the names that events carry; each list must follow the order of its
 * enumeration, beginning with the enumerator passed as the base.
 */
#include "services/analytics/AnalyticsKinds.h"

#include "services/core/MemberName.h"

namespace ORV {

std::string NameOf(LevelTrackingStatus status) {
    return MemberName(status, LevelTrackingStatus::start, {"start", "win", "lose", "quit"});
}

std::string NameOf(TaskQuestStatus status) {
    return MemberName(status, TaskQuestStatus::start, {"start", "candone", "done"});
}

std::string NameOf(AdType type) {
    // AdType counts from 1, hence the base: videoReward, 2, lies one past interstitial and matches
    // the second name.
    return MemberName(type, AdType::interstitial,
                      {"interstitial", "videoReward", "banner", "interstitialReward", "native", "appOpenAd",
                       "collapsibleBanner", "MREC", "offerWall", "banner300x250"});
}

std::string NameOf(AdPlatform platform) {
    return MemberName(platform, AdPlatform::Ironsource, {"Ironsource", "Applovin", "GoogleMobileAds"});
}

}  // namespace ORV
