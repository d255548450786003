#pragma once

#include <filesystem>
#include <memory>
#include <tuple>

namespace platform {

class Accounts;
class AdMediation;
class Analytics;
class Attribution;
class CardAdMediation;
class CloudDatabase;
class Consent;
class Device;
class HttpClient;
class Notifications;
class Preferences;
class Reachability;
class RemoteConfig;
class WallClock;
struct Settings;

/// Everything the game needs of the machine and the outside world, for one run on one data folder. The outside
/// services answer through callbacks, always inside a later Poll on the main thread; a callback must not assume that
/// whoever asked is still there.
class Services {
public:
    struct Options {
        std::filesystem::path dataFolder;
        std::filesystem::path assetFolder;
        /// Null stands for the system's clock.
        const WallClock* clock = nullptr;
        /// Opens no links and touches no devices.
        bool headless = false;
    };

    /// Throws std::runtime_error, with a message for the player, when the data folder is in use or cannot be used.
    explicit Services(Options given);
    ~Services();

    /// Once a frame: moves transfers along, delivers answers, and writes changed state about once a second.
    void Poll();
    /// At pause and quit: writes everything that has changed.
    void Flush();

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    const std::filesystem::path& AssetFolder() const { return options.assetFolder; }
    bool IsHeadless() const { return options.headless; }
    const WallClock& Clock() const { return *options.clock; }
    const platform::Settings& Settings() const;
    Preferences& Prefs();
    Reachability& Network();

    HttpClient& Http() { return Get<HttpClient>(); }
    platform::Device& Device() { return Get<platform::Device>(); }
    platform::RemoteConfig& RemoteConfig() { return Get<platform::RemoteConfig>(); }
    platform::Accounts& Accounts() { return Get<platform::Accounts>(); }
    CloudDatabase& Cloud() { return Get<CloudDatabase>(); }
    AdMediation& Ads() { return Get<AdMediation>(); }
    platform::Consent& Consent() { return Get<platform::Consent>(); }
    platform::Analytics& Analytics() { return Get<platform::Analytics>(); }
    platform::Attribution& Attribution() { return Get<platform::Attribution>(); }
    platform::Notifications& Notifications() { return Get<platform::Notifications>(); }

    /// The desktop's ad network, to give it a presenter or force an outcome.
    CardAdMediation& AdCards();

    /// Puts another implementation, which must outlive its use, in the place of the desktop's.
    template <class Interface>
    void Replace(std::type_identity_t<Interface>& service) {
        std::get<Interface*>(current) = &service;
    }

private:
    struct Desktop;

    template <class Interface>
    Interface& Get() {
        return *std::get<Interface*>(current);
    }

    Options options;
    std::unique_ptr<Desktop> desktop;
    std::tuple<HttpClient*, platform::Device*, platform::RemoteConfig*, platform::Accounts*, CloudDatabase*,
               AdMediation*, platform::Consent*, platform::Analytics*, platform::Attribution*, platform::Notifications*>
        current;
};

}  // namespace platform
