#pragma once

#include <string>

namespace ORV {

struct GetUpdateAppRequest {
    std::string appId;
    int os = 0;
    std::string version;
    std::string lang;
    std::string sdkVersion;

    void Fields(auto& field) {
        field("appId", appId);
        field("os", os);
        field("version", version);
        field("lang", lang);
        field("sdkVersion", sdkVersion);
    }
};

/// A newer version of the game, as the update check describes it.
struct UpdateInfo {
    int forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;

    void Fields(auto& field) {
        field("forceUpdate", forceUpdate);
        field("version", version);
        field("message", message);
        field("link", link);
    }
};

}  // namespace ORV
