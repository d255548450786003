#include "services/records/LoginInfo.h"

#include "engine/core/Application.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "services/core/Constants.h"
#include "services/core/Utils.h"

namespace ORV {

LoginInfo::LoginInfo()
    : sdkVersion(GetOrvSDKVersion()),
      loginDate(platform::ToTicks(Utils::UtcNow())),
      utcOffset(Utils::GetUtcOffsetString()) {}

LoginInfo::LoginInfo(const std::string& appId, int os) : LoginInfo() {
    const platform::DeviceInfo& device = engine::Platform().Device().Info();
    this->appId = Utils::Trim(appId);
    this->os = os;
    deviceId = device.uniqueId;
    version = device.appVersion;
    if (os != kWebOs) pkName = device.appIdentifier;
    deviceName = device.name;
    deviceModel = device.model;
    deviceType = device.type;
    operatingSystemFamily = device.operatingSystemFamily;
    processorType = device.processorType;
    processorCount = device.processorCount;
    systemMemorySize = device.memoryMegabytes;
}

}  // namespace ORV
