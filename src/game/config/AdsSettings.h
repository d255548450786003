#pragma once

#include <string>
#include <vector>

namespace game {

/// The limits of one rewarded offer.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;        ///< Videos allowed in one counting window.
    int adsCooldown = 1800;  ///< Seconds between two videos.

    void Fields(auto& field) {
        field("adsName", adsName);
        field("adsQuota", adsQuota);
        field("adsCooldown", adsCooldown);
    }
};

/// The limits of all rewarded offers, for one ad class.
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void Fields(auto& field) { field("adsSettings", adsSettings); }
};

/// When one ad class sees interstitials.
struct AdsFullCondition {
    // The level at which they begin.
    int Chap = 0;
    int Level = 0;
    // How many chances of each kind pass between two of them. A `PauseCount` of -1 means never at a pause.
    int PauseCount = 0;
    int FailCount = 0;
    int WinCount = 0;
    int TimeCheck = 0;  ///< The least gap, in seconds of game time.

    void Fields(auto& field) {
        field("Chap", Chap);
        field("Level", Level);
        field("PauseCount", PauseCount);
        field("FailCount", FailCount);
        field("WinCount", WinCount);
        field("TimeCheck", TimeCheck);
    }
};

}  // namespace game
