#pragma once

#include <cstdint>
#include <string>

namespace ORV {

/// What a device says about itself when it logs in.
struct LoginInfo {
    std::string appId;
    std::string deviceId;
    std::string version;
    int os = 0;
    std::string pkName;
    std::string sdkVersion;
    std::string deviceName;
    std::string deviceModel;
    std::string deviceType;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0;  // Megabytes.
    std::string userClassify;
    std::int64_t loginDate = 0;  // Ticks, UTC.
    std::string countryCode;
    std::string installChannel;
    std::string utcOffset;

    /// Holds only the client's version, the time and the zone.
    LoginInfo();
    /// The full record of this device. `os` is the back end's platform number.
    explicit LoginInfo(const std::string& appId, int os = kDefaultOs);

    static constexpr int kDefaultOs = 1;
    static constexpr int kWebOs = 3;

    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }

    void Fields(auto& field) {
        field("appId", appId);
        field("deviceId", deviceId);
        field("version", version);
        field("os", os);
        field("pkName", pkName);
        field("sdkVersion", sdkVersion);
        field("deviceName", deviceName);
        field("deviceModel", deviceModel);
        field("deviceType", deviceType);
        field("operatingSystemFamily", operatingSystemFamily);
        field("processorType", processorType);
        field("processorCount", processorCount);
        field("systemMemorySize", systemMemorySize);
        field("userClassify", userClassify);
        field("loginDate", loginDate);
        field("countryCode", countryCode);
        field("installChannel", installChannel);
        field("utcOffset", utcOffset);
    }
};

}  // namespace ORV
