#pragma once

#include <filesystem>
#include <optional>

#include "platform/outside/RemoteConfig.h"

namespace platform {

class Completions;

/// Remote configuration from a JSON file that maps keys to texts. A value that is not a text stands for its JSON, so
/// records need no escaping. The file plays the service's cache too, so it is also read while offline.
class LocalRemoteConfig final : public RemoteConfig {
public:
    LocalRemoteConfig(std::filesystem::path file, Completions& completions)
        : file(std::move(file)), completions(completions) {}

    void CheckAvailability(std::function<void(bool)> done) override;
    void SetDefaults(Values values) override;
    void Fetch(std::function<void(bool)> done) override;
    void Activate() override;
    const Values& AllValues() const override { return active; }

private:
    void Merge();

    std::filesystem::path file;
    Completions& completions;
    Values defaults;
    /// What the last fetch read and no activation has taken yet.
    std::optional<Values> fetched;
    Values activated;
    Values active;
};

}  // namespace platform
