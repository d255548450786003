#pragma once

#include <string>

// The enumerations of the analytics events. Their numbers or their names travel, so neither may change.
namespace ORV {

enum class LevelTrackingStatus { start, win, lose, quit };
enum class TaskQuestStatus { start, candone, done };
enum class AdType {
    interstitial = 1,
    videoReward,
    banner,
    interstitialReward,
    native,
    appOpenAd,
    collapsibleBanner,
    MREC,
    offerWall,
    banner300x250
};
enum class AdActionType { start, show, click, view, end };
enum class FlowType { earn = 1, spend };
enum class AdPlatform { Ironsource = 1, Applovin, GoogleMobileAds };

std::string NameOf(LevelTrackingStatus status);
std::string NameOf(TaskQuestStatus status);
std::string NameOf(AdType type);
std::string NameOf(AdPlatform platform);

}  // namespace ORV
