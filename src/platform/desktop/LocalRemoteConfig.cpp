#include "platform/desktop/LocalRemoteConfig.h"

#include "platform/desktop/Completions.h"
#include "platform/files/JsonFile.h"

namespace platform {

void LocalRemoteConfig::CheckAvailability(std::function<void(bool)> done) {
    completions.Post([done] { done(true); });
}

void LocalRemoteConfig::SetDefaults(Values values) {
    defaults = std::move(values);
    Merge();
}

void LocalRemoteConfig::Fetch(std::function<void(bool)> done) {
    completions.Post([this, done] {
        const bool existed = FileExists(file);
        fetched.clear();
        for (const auto& [key, value] : LoadJsonFile<std::map<std::string, Json>>(file)) {
            if (!value.is_null()) fetched[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
        }
        const bool wasKeptAside = existed && !FileExists(file);
        done(!wasKeptAside);
    });
}

void LocalRemoteConfig::Activate() {
    activated = fetched;
    Merge();
}

void LocalRemoteConfig::Merge() {
    active = activated;
    active.insert(defaults.begin(), defaults.end());
}

}  // namespace platform
