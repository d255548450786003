#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "services/core/Callbacks.h"
#include "services/core/Integrations.h"
#include "services/core/LoginService.h"
#include "services/core/RequestSender.h"
#include "services/delivery/EventBackgroundService.h"
#include "services/records/ConfigResponse.h"

namespace ORV {

enum class RequestContentType { Json, MessagePack };

/// The centre of the back-end client. It holds the settings, fetches the server's configuration, owns the login, the
/// request routine and the event delivery, and passes the application's pause and quit on to them and to the timers.
class ORVBehaviour : public engine::Component, public Integrations {
public:
    using ConfigCallback = std::function<void(const ConfigResponse&)>;

    /// Null until the client is set up.
    static ORVBehaviour* GetInstance() { return _instance; }
    static void SetInstance(ORVBehaviour* component) { _instance = component; }

    // These can be listened to before the component exists.
    static engine::Signal<>& OnLoginSuccess();
    static engine::Signal<const std::string&>& OnMaintain();
    /// The address, status and text of every failed request, before its own error callback hears of it.
    static engine::Signal<const std::string&, std::int64_t, const std::string&>& OnApiError();
    static engine::Signal<const ConfigResponse&>& OnGetConfig();

    // Settings

    const std::string& GetAppId() const { return _appId; }
    void SetAppId(std::string appId) { _appId = std::move(appId); }
    bool AllowLogRuntime() const { return _logRuntime; }
    void SetLogRuntime(bool verbose) { _logRuntime = verbose; }
    int GetRequestTimeOut() const { return _requestTimeOut; }
    void SetRequestTimeOut(int seconds) { _requestTimeOut = seconds; }
    void SetBackgroundInterval(int milliseconds) { delivery.SetInterval(milliseconds); }
    void SetBackgroundIntervalMax(int milliseconds) { delivery.SetIntervalAfterFailure(milliseconds); }
    RequestContentType GetRequestContentType() const { return _requestContentType; }
    void SetRequestContentType(RequestContentType type) { _requestContentType = type; }
    const std::filesystem::path& GetApplicationFolder() const;

    // Configuration

    /// Always ends in `onSuccess`: with the default configuration when the server's cannot be had.
    void GetConfig(const ConfigCallback& onSuccess, const std::string& deviceId = {});
    const std::optional<ConfigResponse>& GetCurrentConfig() const { return _currentConfig; }
    Environment GetEnvironment() const { return _environment; }
    void SetEnvironment(Environment environment);

    // Login

    /// Logs out, then logs in afresh.
    void Init();
    void Init(const std::string& deviceId);
    LoginService& Session() { return login; }
    bool IsLoggedIn() const { return !GetAccessToken().empty(); }
    const std::string& GetAccessToken() const { return login.Token(); }
    const std::string& UserId() const { return login.User().UserId; }
    bool IsNewUser() const { return login.User().IsNewUser; }
    bool IsAllowTracking() const { return login.User().IsAllowTracking; }
    std::optional<platform::Instant> GetInstallDate() const { return login.User().installDate; }
    platform::Instant GetServerUtcTime() const { return login.GetServerUtcTime(); }
    LoginInfo& GetLoginInfo();
    /// Reports how the integrations are set up, if the last login marked this device as a tester's.
    void SendAppInfo() const;
    /// Can be set only once.
    void SetUserClassify(const std::string& label);
    const std::string& GetInstallChannel();
    void SetInstallChannel(const std::string& channel);

    // Requests and events

    RequestSender& Requests() { return requests; }
    /// Starts a request on the component; nothing happens, and nothing is called, when there is none.
    static void Send(RequestInfo request, TextCallback onSuccess = {}, ErrorCallback onError = {},
                     Authentication authentication = Authentication::Required);
    static void AddLogRequestToQueue(EventItem event) { EventBackgroundService::Queue().push_back(std::move(event)); }

    // Time

    /// Real seconds spent in the foreground since the component was made.
    int TimeCount() const { return timeCount; }
    int GetTotalTimePlay() const;
    /// Around a full-screen ad, so that a pause of the application behind it counts as play time.
    void PauseForFullScreenAd();
    void ResumeAfterFullScreenAd();
    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { _timeSendScore = 0; }

protected:
    virtual LoginInfo GetLoginInfo(const std::string& appId) const = 0;

    void OnCreated() override;

private:
    void OnStarted() override;
    void FixedUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroyed() override;

    engine::Routine CountSeconds();
    void ResetLoginInfo(const std::string& deviceId);
    void ApplyConfig(const std::string& reply, const ConfigCallback& onSuccess);
    void ApplyDefaultConfig(const ConfigCallback& onSuccess);
    void AnnounceConfig(const ConfigResponse& config, const ConfigCallback& onSuccess);

    static inline engine::Ref<ORVBehaviour> _instance;

    RequestSender requests{*this};
    LoginService login{*this};
    EventBackgroundService delivery{*this};

    std::string _appId;
    bool _logRuntime = false;
    int _requestTimeOut = 2;
    RequestContentType _requestContentType = RequestContentType::Json;
    Environment _environment = Environment::Production;
    std::optional<ConfigResponse> _currentConfig;
    std::optional<LoginInfo> _loginInfo;
    std::string _userClassify;
    std::string _installChannel;
    int timeCount = 0;
    float _timeSendScore = 0;
    float _timePlay = 0;
};

}  // namespace ORV
