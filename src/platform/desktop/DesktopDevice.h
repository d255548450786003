#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/outside/Device.h"

namespace platform {

/// A Linux desktop. Its unique id is random, made once and kept in the data folder. Besides web, mail and store links,
/// it opens the files that the game ships in `shippedFolder`, and no other. When headless it accepts links without
/// opening them, and never vibrates.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::filesystem::path idFile, std::filesystem::path shippedFolder, bool headless);
    ~DesktopDevice() override;

    const DeviceInfo& Info() override;
    bool OpenLink(const std::string& link) override;
    void Vibrate() override;

    /// The last link that was accepted, for tools and tests.
    const std::string& LastLink() const { return lastLink; }

private:
    class Rumble;

    std::filesystem::path idFile;
    std::filesystem::path shippedFolder;
    bool headless;
    std::optional<DeviceInfo> info;
    std::unique_ptr<Rumble> rumble;
    std::string lastLink;
};

}  // namespace platform
