#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The devices and accounts that see the testers' controls. It ships empty; the remote configuration fills it.
struct DeviceIdData {
    std::vector<std::string> deviceId;

    bool CheckDeviceId(std::string_view id) const {
        return std::find(deviceId.begin(), deviceId.end(), id) != deviceId.end();
    }

    void Fields(auto& field) { field("deviceId", deviceId); }
};

}  // namespace game
