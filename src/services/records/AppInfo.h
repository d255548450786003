#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/core/Utils.h"

namespace ORV {

enum class MAXAdFormat { Banner = 1, Interstitial, MREC, Native, Rewarded, CollapsibleBanner, AppOpen };

enum class AdmobAdFormat {
    AppOpen = 1,
    Banner,
    Interstitial,
    NativeAd,
    Rewarded,
    RewardedIntersitial,
    CollapsibleBanner,
    Banner300x250
};

struct AdjustInfo {
    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;

    AdjustInfo() = default;
    AdjustInfo(std::string_view appTokenKey, std::string_view environment, std::string_view sdkVersion)
        : appTokenKey(Utils::Trim(appTokenKey)), environment(environment), sdkVersion(Utils::Trim(sdkVersion)) {}

    void Fields(auto& field) {
        field("appTokenKey", appTokenKey);
        field("environment", environment);
        field("sdkVersion", sdkVersion);
    }
};

struct IronSourceInfo {
    std::string appKey;
    std::string sdkVersion;

    void Fields(auto& field) {
        field("appKey", appKey);
        field("sdkVersion", sdkVersion);
    }
};

struct FacebookInfo {
    std::string appId;
    std::string clientToken;

    void Fields(auto& field) {
        field("appId", appId);
        field("clientToken", clientToken);
    }
};

template <class Format>
struct AdUnit {
    std::string adName;
    std::string adUnitId;
    Format adFormat{};

    AdUnit() = default;
    AdUnit(std::string_view adUnitId, Format adFormat) : adUnitId(Utils::Trim(adUnitId)), adFormat(adFormat) {}

    void Fields(auto& field) {
        field("adName", adName);
        field("adUnitId", adUnitId);
        field("adFormat", adFormat);
    }
};

using MAXAdUnit = AdUnit<MAXAdFormat>;
using AdmobAdUnit = AdUnit<AdmobAdFormat>;

struct MAXInfo {
    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;

    MAXInfo() = default;
    MAXInfo(std::string_view sdkKey, std::string_view sdkVersion, std::vector<MAXAdUnit> adUnits)
        : sdkKey(Utils::Trim(sdkKey)), sdkVersion(Utils::Trim(sdkVersion)), adUnits(std::move(adUnits)) {}

    void Fields(auto& field) {
        field("sdkKey", sdkKey);
        field("sdkVersion", sdkVersion);
        field("adUnits", adUnits);
    }
};

struct AdmobInfo {
    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;

    void Fields(auto& field) {
        field("admobAppId", admobAppId);
        field("adUnits", adUnits);
    }
};

/// How the game has set up its integrations; a tester's device reports it for checking.
struct AppInfo {
    std::optional<AdjustInfo> adjustInfo;
    std::optional<IronSourceInfo> ironSourceInfo;
    std::optional<MAXInfo> maxInfo;
    std::optional<AdmobInfo> admobInfo;
    std::optional<FacebookInfo> facebookInfo;
    std::string packageName;

    void Fields(auto& field) {
        field("adjustInfo", adjustInfo);
        field("ironSourceInfo", ironSourceInfo);
        field("maxInfo", maxInfo);
        field("admobInfo", admobInfo);
        field("facebookInfo", facebookInfo);
        field("packageName", packageName);
    }
};

}  // namespace ORV
