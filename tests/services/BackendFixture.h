#pragma once

#include "services/core/ORVCore.h"
#include "services/records/LoginResponse.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace ORV {

using namespace testing;

constexpr auto kLoginPath = "/api/auth/sdk/login";
constexpr auto kBatchPath = "/api/analytic/log/event/batch";

/// The client, set up as in the game, with a loopback server in every role. At first the server accepts logins and
/// event batches, and knows no other path but the country look-up.
class BackendFixture : public support::EngineFixture {
protected:
    using Errors = std::vector<std::pair<std::int64_t, std::string>>;

    BackendFixture();
    ~BackendFixture() override { app.reset(); }

    /// Quits, and starts the client again on the same data folder.
    void RestartClient();
    static ORVCore& Sdk() { return ORVCore::Instance(); }

    /// Steps until no request is in flight. Time stands still meanwhile.
    void Settle();
    /// Lets time pass, waiting for the network whenever it is in use.
    void Pass(double seconds);
    void LogIn();
    void AnswerLogin(const std::function<void(LoginResponse&)>& edit = {});

    /// An error callback that collects into `failures`.
    ErrorCallback Collect();
    std::vector<std::string> Targets(const std::string& path) const;
    std::vector<std::string> Bodies(const std::string& path) const;
    std::vector<EventPage> ReceivedPages() const;

    support::LoopbackServer server;
    Errors failures;
};

}  // namespace ORV
