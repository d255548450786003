#pragma once

#include <string>
#include <vector>

namespace game {

/// How often one rewarded offer may be shown.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;        ///< Shows allowed within one counting window.
    int adsCooldown = 1800;  ///< Seconds that must pass between two shows.

    void Fields(auto& field) {
        field("adsName", adsName);
        field("adsQuota", adsQuota);
        field("adsCooldown", adsCooldown);
    }
};

/// The offer limits of one ads class.
struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void Fields(auto& field) { field("adsSettings", adsSettings); }
};

/// The interstitial rules of one ads class.
struct AdsFullCondition {
    int Chap = 0;        ///< Up to this chapter...
    int Level = 0;       ///< ...levels below this one have no interstitials.
    int PauseCount = 0;  ///< Requests skipped between two interstitials; -1 means never at the pause panel.
    int FailCount = 0;
    int WinCount = 0;
    int TimeCheck = 0;  ///< Seconds of game time that the gap must have lasted.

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
