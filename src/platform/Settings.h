#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The optional "settings.json" of the data folder: which outside services this machine talks to. Without it
/// nothing leaves the machine.
struct Settings {
    /// One base address for every back-end role.
    std::string backend;
    /// Base addresses of single roles, which go before `backend`.
    std::map<std::string, std::string> hosts;
    /// "auto", "on" or "off".
    std::string network = "auto";
    /// The name that signing in uses. With an empty name signing in is cancelled.
    std::string account = "player";
    /// A PNG file with the account's picture.
    std::string accountPicture;
    /// Where the cloud copies of the save go. Like `accountPicture`, it is relative to the data folder.
    std::string cloudFolder = "cloud";
    std::map<std::string, std::string> links;
    std::map<std::string, std::string> tokens;
    /// What a damaged file was kept as; empty when it was read, or missing. Not a setting.
    std::filesystem::path keptAside;

    /// A damaged file is reported and kept aside, and gives the defaults. A single bad value is reported and ignored.
    static Settings Load(const std::filesystem::path& file);

    /// The base address of a role, without a closing slash. Unless one is set, it is a name that never resolves.
    std::string Host(const std::string& role) const;
    std::string Link(const std::string& name, std::string_view fallback = {}) const;
    std::string Token(const std::string& name, std::string_view fallback = {}) const;

    /// Whether any role is served by another machine.
    bool NamesRemoteHost() const;

    void Fields(auto& field) {
        field("backend", backend);
        field("hosts", hosts);
        field("network", network);
        field("account", account);
        field("accountPicture", accountPicture);
        field("cloudFolder", cloudFolder);
        field("links", links);
        field("tokens", tokens);
    }
};

}  // namespace platform
