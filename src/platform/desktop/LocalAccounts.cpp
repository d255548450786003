#include "platform/desktop/LocalAccounts.h"

#include "platform/Hash.h"
#include "platform/Settings.h"
#include "platform/desktop/Completions.h"
#include "platform/files/Files.h"
#include "platform/net/Reachability.h"

namespace platform {
namespace {

constexpr auto kUserFile = "user_id";
constexpr size_t kUserIdLength = 28;
constexpr size_t kTokenBytes = 16;

}  // namespace

LocalAccounts::LocalAccounts(std::filesystem::path dataFolder, const Settings& settings, const Reachability& network,
                             Completions& completions)
    : dataFolder(std::move(dataFolder)),
      settings(settings),
      network(network),
      completions(completions),
      userId(ReadFile(this->dataFolder / kUserFile).value_or("")) {}

void LocalAccounts::LogIn(std::function<void(std::optional<std::string>)> done) {
    completions.Post([this, done] {
        sessionToken.reset();
        if (network.IsReachable() && !settings.account.empty()) sessionToken = RandomHex(kTokenBytes);
        done(sessionToken);
    });
}

void LocalAccounts::FetchPicture(std::function<void(std::optional<std::string>)> done) {
    completions.Post([this, done] {
        const bool available = network.IsReachable() && !settings.accountPicture.empty();
        done(available ? ReadFile(dataFolder / settings.accountPicture) : std::nullopt);
    });
}

void LocalAccounts::SignIn(const std::string& token, std::function<void(Outcome)> done) {
    completions.Post([this, token, done] {
        if (!network.IsReachable() || token != sessionToken) return done(Outcome::Failed);
        userId = Sha256Hex(settings.account).substr(0, kUserIdLength);
        WriteFile(dataFolder / kUserFile, userId);
        done(Outcome::Done);
    });
}

}  // namespace platform
