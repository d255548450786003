#pragma once

#include <filesystem>

#include "platform/outside/Accounts.h"

namespace platform {

class Completions;
class Reachability;
struct Settings;

/// The one account that the settings name. Its user id follows from the name, so machines that share a name and a
/// cloud folder share a save. Like a real service, it fails while offline.
class LocalAccounts final : public Accounts {
public:
    LocalAccounts(std::filesystem::path dataFolder, const Settings& settings, const Reachability& network,
                  Completions& completions);

    void LogIn(std::function<void(std::optional<std::string>)> done) override;
    void LogOut() override { sessionToken.reset(); }
    void FetchPicture(std::function<void(std::optional<std::string>)> done) override;
    void SignIn(const std::string& token, std::function<void(Outcome)> done) override;
    const std::string& UserId() const override { return userId; }

private:
    std::filesystem::path dataFolder;
    const Settings& settings;
    const Reachability& network;
    Completions& completions;
    std::optional<std::string> sessionToken;
    std::string userId;
};

}  // namespace platform
