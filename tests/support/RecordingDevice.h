#pragma once

#include <string>
#include <vector>

#include "platform/outside/Device.h"

namespace support {

/// A device that keeps the links handed to it in place of opening them. With `opens` off, it fails to open them, as a
/// system with no browser or mail program does.
struct RecordingDevice : platform::Device {
    const platform::DeviceInfo& Info() override { return info; }
    bool OpenLink(const std::string& link) override {
        links.push_back(link);
        return opens;
    }
    void Vibrate() override {}

    platform::DeviceInfo info{.uniqueId = "dev1", .model = "A&B Phone", .appVersion = "1.2.3"};
    std::vector<std::string> links;
    bool opens = true;
};

}  // namespace support
