#pragma once

#include <vector>

#include "game/ads/AdsSetting.h"
#include "game/config/RecordTools.h"

namespace game {

/// Where the five ad classes begin, and the ad pacing of each.
struct PlayerClassifyData {
    static constexpr int kAdClasses = 5;

    float moneyThreshold = 8.99f;               ///< The spend that puts a player in class 4.
    std::vector<int> keyThresholds = {15, 35};  ///< The keys that put a player who spent nothing in class 1 and 2.
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;

    void Check() const {
        RequireEntries("keyThresholds", keyThresholds.size(), 2);
        RequireEntries("adsSettingsCollection", adsSettingsCollection.size(), kAdClasses);
        RequireEntries("adsFullConditions", adsFullConditions.size(), kAdClasses);
    }

    void Fields(auto& field) {
        field("moneyThreshold", moneyThreshold);
        field("keyThresholds", keyThresholds);
        field("adsSettingsCollection", adsSettingsCollection);
        field("adsFullConditions", adsFullConditions);
    }
};

}  // namespace game
