#include "platform/desktop/LocalRemoteConfig.h"

#include "platform/desktop/Completions.h"
#include "platform/files/JsonFile.h"
#include "platform/json/Json.h"

namespace platform {
namespace {

/// The values of the file's text, each a text as it stands or else as JSON. The members are read in their order, each
/// placed after the last, so that a file of a million members reads in time.
RemoteConfig::Values ValuesOf(std::string_view text) {
    RemoteConfig::Values values;
    Json json = ParseJson(text);
    json_detail::Require(json.is_object(), "an object");
    auto hint = values.end();
    for (auto member = json.begin(); member != json.end(); ++member) {
        if (member->is_null()) continue;
        std::string value = member->is_string() ? std::move(member->get_ref<std::string&>()) : DumpJson(*member);
        hint = std::next(values.emplace_hint(hint, member.key(), std::move(value)));
    }
    return values;
}

/// The file's values: none for a missing file; nothing for a damaged one, which is reported and kept aside.
std::optional<RemoteConfig::Values> ReadValues(const std::filesystem::path& file) {
    if (!FileExists(file)) return RemoteConfig::Values();
    return DecodeDataFile(file, ValuesOf);
}

}  // namespace

void LocalRemoteConfig::CheckAvailability(std::function<void(bool)> done) {
    completions.Post([done] { done(true); });
}

void LocalRemoteConfig::SetDefaults(Values values) {
    defaults = std::move(values);
    Merge();
}

void LocalRemoteConfig::Fetch(std::function<void(bool)> done) {
    completions.Post([this, done] {
        fetched = ReadValues(file);
        done(fetched.has_value());
    });
}

void LocalRemoteConfig::Activate() {
    // What was fetched is taken, not copied, as it may be large; activating twice without a fetch between changes
    // nothing.
    if (!fetched) return;
    activated = std::move(*fetched);
    fetched.reset();
    Merge();
}

void LocalRemoteConfig::Merge() {
    active = activated;
    active.insert(defaults.begin(), defaults.end());
}

}  // namespace platform
