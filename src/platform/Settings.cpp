/*
 * Loads the data folder's settings, discards unusable values, and answers lookups with fallbacks.
 * Load blanks a bad address instead of removing its entry, which works because lookups treat an
 * empty value as unset.
 */
#include "platform/Settings.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/files/JsonFile.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

std::string Lookup(const std::map<std::string, std::string>& map, const std::string& name, std::string_view fallback) {
    const auto entry = map.find(name);
    return entry == map.end() || entry->second.empty() ? std::string(fallback) : entry->second;
}

// With a `backend` set, a role whose own address is blanked here falls back to it in Host.
void DropIfNotHttp(std::string& address, std::string_view name, const std::filesystem::path& file) {
    if (address.empty() || IsHttpUrl(address)) return;
    Log::Error("{}: \"{}\" is not an http(s) address and is ignored", file.string(), name);
    address.clear();
}

// An empty or unparsable address counts as not remote, as do loopback hosts.
bool IsRemote(const std::string& address) {
    const std::optional<Url> url = ParseUrl(address);
    return url && url->host != "localhost" && url->host != "[::1]" && !url->host.starts_with("127.");
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    std::filesystem::path keptAside;
    auto settings = LoadJsonFile<Settings>(file, &keptAside);
    // Set by hand after loading, since Fields does not list it.
    settings.keptAside = std::move(keptAside);
    // Registered before this function logs any error of its own.
    for (const auto& [name, token] : settings.tokens) Log::AddSecret(token);
    DropIfNotHttp(settings.backend, "backend", file);
    for (auto& [role, address] : settings.hosts) DropIfNotHttp(address, role, file);
    if (settings.network != "auto" && settings.network != "on" && settings.network != "off") {
        Log::Error("{}: \"network\" must be auto, on or off; using auto", file.string());
        settings.network = "auto";
    }
    return settings;
}

std::string Settings::Host(const std::string& role) const {
    std::string address = Lookup(hosts, role, backend);
    // The `.invalid` domain is reserved, so a request for an unconfigured role reaches no real
    // server.
    if (address.empty()) return fmt::format("https://{}.brinehall.invalid", role);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

std::string Settings::Link(const std::string& name, std::string_view fallback) const {
    return Lookup(links, name, fallback);
}

std::string Settings::Token(const std::string& name, std::string_view fallback) const {
    return Lookup(tokens, name, fallback);
}

// `backend` counts even when each role has an address of its own.
bool Settings::NamesRemoteHost() const {
    return IsRemote(backend) ||
           std::any_of(hosts.begin(), hosts.end(), [](const auto& entry) { return IsRemote(entry.second); });
}

}  // namespace platform
