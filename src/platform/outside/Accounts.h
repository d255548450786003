#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Signing in takes two steps: the social service gives an access token, which the account service turns into a user.
class Accounts {
public:
    enum class Outcome { Done, Cancelled, Failed };

    virtual ~Accounts() = default;

    /// Gives the access token, or nothing when the player cancelled or the service failed.
    virtual void LogIn(std::function<void(std::optional<std::string> token)> done) = 0;
    /// Ends the social session. The account service keeps its user until another signs in.
    virtual void LogOut() = 0;
    /// Gives the social account's picture as PNG bytes, or nothing.
    virtual void FetchPicture(std::function<void(std::optional<std::string> png)> done) = 0;

    virtual void SignIn(const std::string& token, std::function<void(Outcome)> done) = 0;
    /// The user who signed in last, also in an earlier run; empty when nobody has.
    virtual const std::string& UserId() const = 0;
};

}  // namespace platform
