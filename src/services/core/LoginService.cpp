#include "services/core/LoginService.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "services/core/DomainHelper.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVApp.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"
#include "services/delivery/LoginCache.h"
#include "services/records/ORVSerializer.h"

namespace ORV {
namespace {

constexpr auto kCountryKey = "CountryCode";
constexpr int kLoginAttempts = 10;
constexpr float kRetrySeconds = 10;
constexpr float kPollSeconds = 0.1f;
constexpr double kReloginSpacingSeconds = 5;
/// Every request carries the token in a header, and a server takes a few kilobytes of headers at most: a token beyond
/// this is nothing that a server could be sent, and is refused before the log takes it as a secret.
constexpr size_t kLongestToken = 4 << 10;

struct GeoInfo {
    std::string country;

    void Fields(auto& field) { field("country", country); }
};

/// The code as ISO 3166 writes it, two letters in upper case; nothing for any other text.
std::string CountryCodeOf(std::string_view text) {
    constexpr size_t kLetters = 2;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (text.size() != kLetters || !std::ranges::all_of(text, isLetter)) return {};
    std::string code(text);
    for (char& letter : code) {
        if (letter >= 'a') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return code;
}

}  // namespace

void LoginService::Begin() {
    _retryCount = kLoginAttempts;
    LogInAgain();
    sdk.StartRoutine(PollRelogin());
}

void LoginService::LogInAgain() {
    ClearToken();
    Login();
}

void LoginService::RequestRelogin() {
    const double now = engine::Time::RealNow();
    if (_loginTimestamp && now - *_loginTimestamp <= kReloginSpacingSeconds) return;
    _loginTimestamp = now;
    _shouldRelogin = true;
}

platform::Instant LoginService::GetServerUtcTime() const {
    return Utils::UtcNow() + serverAhead;
}

void LoginService::Login() {
    if (_retryCount <= 0 || !sdk.GetLoginInfo().IsValid()) return;
    --_retryCount;
    sdk.StartRoutine(Attempt());
}

void LoginService::ScheduleLogin() {
    engine::After(sdk, kRetrySeconds, [this] { Login(); });
}

engine::Routine LoginService::Attempt() {
    std::string country = CountryCodeOf(engine::Prefs().GetString(kCountryKey));
    const bool wasStored = !country.empty();
    if (!wasStored) {
        co_await LookUpCountry(country);
        engine::Prefs().SetString(kCountryKey, country);
    }
    sdk.GetLoginInfo().countryCode = country;

    co_await Post([this, wasStored](std::int64_t code, const std::string& text) {
        if (wasStored && code == status::kException) _retryCount = 0;
        if (!wasStored && sdk.AllowLogRuntime()) Log::Warning("Fail to login: {} {}", code, LogUtil::MessageOf(text));
        SaveLoginService::WriteFileSync(sdk.GetApplicationFolder(), sdk.GetLoginInfo());
        ScheduleLogin();
    });
}

engine::Routine LoginService::LookUpCountry(std::string& country) {
    const platform::HttpTransfer transfer = engine::Platform().Http().Send(
        {.url = DomainHelper::GetGeolocationUrl(), .timeoutSeconds = static_cast<double>(sdk.GetRequestTimeOut())});
    while (!transfer.IsDone()) co_await engine::NextFrame();

    const platform::HttpResponse& response = transfer.Response();
    if (response.IsSuccess()) {
        country =
            CountryCodeOf(ORVSerializer::Deserialize<GeoInfo>(response.body, "GeoInfo").value_or(GeoInfo()).country);
    } else {
        Log::Info("GetCountryCode Error: {}", response.Problem());
    }
}

engine::Routine LoginService::Post(ErrorCallback onError) {
    return sdk.Requests().SendRequest(
        ORVRequestResolver::Resolve(DomainHelper::GetLoginUrl(), sdk.GetLoginInfo()),
        ORVSerializer::Decoding<LoginResponse>("LoginResponse", [this](const auto& reply) { ProcessLoginInfo(reply); }),
        std::move(onError), Authentication::Optional);
}

engine::Routine LoginService::PollRelogin() {
    while (sdk.GetLoginInfo().IsValid()) {
        if (_shouldRelogin) co_await Post({});
        co_await engine::RealSeconds(kPollSeconds);
    }
}

void LoginService::ProcessLoginInfo(const std::optional<LoginResponse>& reply) {
    std::string token = reply ? reply->accessToken : std::string();
    std::erase(token, ' ');
    if (token.size() > kLongestToken) {
        Log::Warning("Refused the login: its token of {} bytes is longer than a request can carry ({} bytes)",
                     token.size(), kLongestToken);
        return ScheduleLogin();
    }
    if (token.empty()) return ScheduleLogin();

    Log::AddSecret(token);  // A server that echoes the request's headers must not put it in the log.
    _orvToken = std::move(token);
    _shouldRelogin = false;
    serverAhead = platform::FromTicks(reply->utcTime) - Utils::UtcNow();
    user.UserId = reply->userId;
    user.isTest = reply->isTest;
    user.IsNewUser = reply->isNew;
    user.IsAllowTracking = reply->allowTracking;
    if (reply->createdAt > 0) user.installDate = platform::FromTicks(reply->createdAt);
    Constants::SetLogBatchSize(reply->logBatchSize);
    Constants::SetDelayTimeSendScore(reply->delayTimeSendScore);
    Constants::SetDelaySendTimePlay(reply->delaySendTimePlay);

    ORVBehaviour::OnLoginSuccess().Emit();
    sdk.SendAppInfo();
    ORVApp::SetSDKVersion(sdk.GetSDKVersion());
    if (sdk.AllowLogRuntime()) Log::Info("Logged in to the back end as {}", user.UserId);
}

}  // namespace ORV
