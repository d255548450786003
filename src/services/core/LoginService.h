#pragma once

#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "platform/WallClock.h"
#include "services/core/Callbacks.h"
#include "services/records/LoginInfo.h"
#include "services/records/LoginResponse.h"

namespace ORV {

class ORVBehaviour;

/// Logs the device in and holds the access token. A failed login is tried again every ten seconds until the budget
/// of its `Init` is spent. When the event delivery finds the token refused, logins follow each other without a budget.
class LoginService {
public:
    /// What the last login said about the user.
    struct UserState {
        std::string UserId;
        bool IsNewUser = false;
        bool IsAllowTracking = false;
        bool isTest = false;
        std::optional<platform::Instant> installDate;
    };

    explicit LoginService(ORVBehaviour& sdk) : sdk(sdk) {}

    /// Logs out, renews the budget and makes the first attempt.
    void Begin();
    /// Drops the token and makes one attempt within the budget.
    void LogInAgain();
    /// Asks for logins until one succeeds. It is heeded at most once in five seconds.
    void RequestRelogin();
    void ClearToken() { _orvToken.clear(); }

    const std::string& Token() const { return _orvToken; }
    const UserState& User() const { return user; }
    platform::Instant GetServerUtcTime() const;

private:
    void Login();
    void ScheduleLogin();
    engine::Routine Attempt();
    engine::Routine LookUpCountry(std::string& country);
    engine::Routine Post(ErrorCallback onError);
    engine::Routine PollRelogin();
    void ProcessLoginInfo(const std::optional<LoginResponse>& reply);

    ORVBehaviour& sdk;
    std::string _orvToken;
    UserState user;
    std::chrono::microseconds serverAhead{};
    int _retryCount = 0;
    bool _shouldRelogin = false;
    /// Real time of the last request for a re-login.
    std::optional<double> _loginTimestamp;
};

}  // namespace ORV
