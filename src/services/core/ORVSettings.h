#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/records/AppInfo.h"

namespace ORV {

/// The client's settings that ship with the game, in data/ORVSettings.json.
struct ORVSettings {
    bool autoInit = true;  // Fetch the configuration and log in after the first scene.
    std::string appId;
    bool logRuntime = false;
    int requestTimeOut = 2;         // Seconds.
    int backgroundInterval = 5000;  // Milliseconds.
    int backgroundIntervalMax = 10000;
    bool isMaxEnable = false;
    std::string maxSdkKey;  // The token "maxSdkKey" of settings.json goes before it.
    std::vector<MAXAdUnit> androidMAXUnitIds;
    std::vector<MAXAdUnit> iosMAXUnitIds;
    bool isAdmobEnable = false;
    std::string admobSDKVersion;
    std::string AdMobAndroidAppId;
    std::vector<AdmobAdUnit> androidAdmobUnitIds;
    std::string AdMobIosAppId;
    std::vector<AdmobAdUnit> iosAdmobUnitIds;
    std::string firebaseSDKVersion;

    /// Nothing when the file is missing or malformed.
    static std::optional<ORVSettings> LoadSettings();

    /// The last unit of that name. When there is none, an error is logged and the result is null.
    const MAXAdUnit* GetMAXAdUnit(const std::string& name) const;
    const AdmobAdUnit* GetAdmobAdUnit(const std::string& name) const;

    void Fields(auto& field) {
        field("autoInit", autoInit);
        field("appId", appId);
        field("logRuntime", logRuntime);
        field("requestTimeOut", requestTimeOut);
        field("backgroundInterval", backgroundInterval);
        field("backgroundIntervalMax", backgroundIntervalMax);
        field("isMaxEnable", isMaxEnable);
        field("maxSdkKey", maxSdkKey);
        field("androidMAXUnitIds", androidMAXUnitIds);
        field("iosMAXUnitIds", iosMAXUnitIds);
        field("isAdmobEnable", isAdmobEnable);
        field("admobSDKVersion", admobSDKVersion);
        field("AdMobAndroidAppId", AdMobAndroidAppId);
        field("androidAdmobUnitIds", androidAdmobUnitIds);
        field("AdMobIosAppId", AdMobIosAppId);
        field("iosAdmobUnitIds", iosAdmobUnitIds);
        field("firebaseSDKVersion", firebaseSDKVersion);
    }
};

}  // namespace ORV
