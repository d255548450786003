#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/outside/Device.h"

namespace platform {

/// A Linux desktop. Its unique id is random, made once and kept in the data folder. When headless it accepts links
/// without opening them, and never vibrates.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::filesystem::path idFile, bool headless);
    ~DesktopDevice() override;

    const DeviceInfo& Info() override;
    bool OpenLink(const std::string& link) override;
    void Vibrate() override;

    /// The last link that was accepted, for tools and tests.
    const std::string& LastLink() const { return lastLink; }

private:
    class Rumble;

    std::filesystem::path idFile;
    bool headless;
    std::optional<DeviceInfo> info;
    std::unique_ptr<Rumble> rumble;
    std::string lastLink;
};

}  // namespace platform
