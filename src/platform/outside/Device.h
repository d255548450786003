#pragma once

#include <string>

namespace platform {

/// Facts about this device and this build. One that cannot be had is empty or 0.
struct DeviceInfo {
    std::string uniqueId;
    std::string name;
    std::string model;
    std::string type;
    std::string operatingSystem;
    std::string operatingSystemFamily;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;
    char decimalSeparator = '.';
    std::string appVersion;
    std::string appIdentifier;
};

/// The device the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() = 0;

    /// Hands an http(s), mailto or market link, or the "file:///" address of a file that the game ships, to the system.
    /// Any other link is refused with a warning.
    virtual bool OpenLink(const std::string& link) = 0;

    virtual void Vibrate() = 0;
};

}  // namespace platform
