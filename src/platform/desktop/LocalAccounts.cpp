/*
 * Handles log-in and sign-in for the account in the settings. LogIn makes a random session token,
 * and SignIn accepts only that token before it derives the user id and stores it. The id is read
 * back at the next start, so UserId() can answer before any log-in; logging out clears the token
 * but not the id. Network and settings are checked when the queued work runs, not when it is asked
 * for.
 */
#include "platform/desktop/LocalAccounts.h"

#include <algorithm>
#include <cctype>

#include "platform/Hash.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/desktop/Completions.h"
#include "platform/files/Files.h"
#include "platform/net/Reachability.h"

namespace platform {
namespace {

constexpr auto kUserFile = "user_id";
constexpr size_t kUserIdLength = 28;
constexpr size_t kTokenBytes = 16;
// Room for the ids of other sign-in services, which are longer than ours.
constexpr size_t kLongestUserId = 128;

/// Whether it may name a file of the cloud folder, as every id does.
bool IsUserId(std::string_view id) {
    // isalnum is undefined for negative values, which a plain char may hold.
    const auto isIdCharacter = [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; };
    return !id.empty() && id.size() <= kLongestUserId && std::ranges::all_of(id, isIdCharacter);
}

/// The user who signed in last, or none. A damaged file is kept aside and reported.
std::string ReadUserId(const std::filesystem::path& file) {
    if (!FileExists(file)) return {};
    std::string problem = "it does not hold a user id";
    const std::optional<std::string> id = ReadFile(file, kLongestUserId, problem);
    if (id && IsUserId(*id)) return *id;
    KeepAside(file, problem);
    return {};
}

}  // namespace

// The user id is read through the member dataFolder, as the parameter has been moved from;
// dataFolder must therefore stay declared before userId.
LocalAccounts::LocalAccounts(std::filesystem::path dataFolder, const Settings& settings, const Reachability& network,
                             Completions& completions)
    : dataFolder(std::move(dataFolder)),
      settings(settings),
      network(network),
      completions(completions),
      userId(ReadUserId(this->dataFolder / kUserFile)) {}

void LocalAccounts::LogIn(std::function<void(std::optional<std::string>)> done) {
    completions.Post([this, done] {
        // A failed log-in thus also ends the session before it.
        sessionToken.reset();
        if (network.IsReachable() && !settings.account.empty()) {
            sessionToken = RandomHex(kTokenBytes);
            Log::AddSecret(*sessionToken);
        }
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
        // With no session the optional is empty and differs from every text, so even an empty
        // token fails.
        if (!network.IsReachable() || token != sessionToken) return done(Outcome::Failed);
        // The first 28 of 64 hexadecimal digits, which IsUserId() accepts when the file is read
        // again.
        userId = Sha256Hex(settings.account).substr(0, kUserIdLength);
        WriteFile(dataFolder / kUserFile, userId);
        done(Outcome::Done);
    });
}

}  // namespace platform
