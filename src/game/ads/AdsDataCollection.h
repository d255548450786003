#pragma once

#include <string>
#include <vector>

#include "game/ads/AdsSetting.h"

namespace game {

/// How one rewarded offer has been used.
struct AdsData {
    std::string adsName = "default";
    int adsCount = 0;         ///< Shows in the current counting window.
    double adsTimeStamp = 0;  ///< The last show, in seconds of the local clock since 2000.

    void Fields(auto& field) {
        field("adsName", adsName);
        field("adsCount", adsCount);
        field("adsTimeStamp", adsTimeStamp);
    }
};

/// The watch records of all offers: the content of "ads_data.dat".
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    /// Takes on the settings' list of offers when it is longer than the stored one, keeping records by name.
    void UpdateAdsCollection(const std::vector<AdsSetting>& settings);
    /// The last record of that name, or null.
    AdsData* GetAdsDataByName(const std::string& name);

    void Fields(auto& field) { field("adsCollection", adsCollection); }
};

}  // namespace game
