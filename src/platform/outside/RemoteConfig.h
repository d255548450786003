#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// Texts by key that replace the tuning shipped with the game. Fetched values take effect once activated.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    virtual ~RemoteConfig() = default;

    /// Asks whether the outside services work on this device at all.
    virtual void CheckAvailability(std::function<void(bool available)> done) = 0;

    /// Values for the keys that the service does not have.
    virtual void SetDefaults(Values defaults) = 0;
    virtual void Fetch(std::function<void(bool fetched)> done) = 0;
    virtual void Activate() = 0;

    /// The active values, defaults included.
    virtual const Values& AllValues() const = 0;

    /// Empty when the key has no value.
    std::string GetString(std::string_view key) const {
        const auto entry = AllValues().find(key);
        return entry == AllValues().end() ? std::string() : entry->second;
    }
};

}  // namespace platform
