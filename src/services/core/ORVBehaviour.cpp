#include "services/core/ORVBehaviour.h"

#include "engine/scene/SceneManager.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/json/Json.h"
#include "services/analytics/ORVAnalytics.h"
#include "services/analytics/PlayTime.h"
#include "services/analytics/Timers.h"
#include "services/core/DomainHelper.h"
#include "services/core/LogUtil.h"
#include "services/core/ORVTester.h"
#include "services/users/ORVUser.h"

namespace ORV {
namespace {

constexpr auto kInstallChannelKey = "orv_install_channel";

struct Events {
    engine::Signal<> loginSuccess;
    engine::Signal<const std::string&> maintain;
    engine::Signal<const std::string&, std::int64_t, const std::string&> apiError;
    engine::Signal<const ConfigResponse&> getConfig;
};

Events& SharedEvents() {
    return engine::App().Shared<Events>();
}

std::array<ORVDuration*, 7> AllTimers() {
    return {&ORVLevelDuration::GetInstance(),     &ORVLevelMiniGameDuration::GetInstance(),
            &ORVTaskQuestDuration::GetInstance(), &ORVSessionTime::GetInstance(),
            &DurationWatcher::GetInstance(),      &SingleDurationWatcher::GetInstance(),
            &ORVTotalTimePlay::GetInstance()};
}

}  // namespace

engine::Signal<>& ORVBehaviour::OnLoginSuccess() {
    return SharedEvents().loginSuccess;
}

engine::Signal<const std::string&>& ORVBehaviour::OnMaintain() {
    return SharedEvents().maintain;
}

engine::Signal<const std::string&, std::int64_t, const std::string&>& ORVBehaviour::OnApiError() {
    return SharedEvents().apiError;
}

engine::Signal<const ConfigResponse&>& ORVBehaviour::OnGetConfig() {
    return SharedEvents().getConfig;
}

const std::filesystem::path& ORVBehaviour::GetApplicationFolder() const {
    return engine::Platform().DataFolder();
}

// Life cycle

void ORVBehaviour::OnCreated() {
    StartRoutine(CountSeconds());
    engine::Scenes().sceneLoaded.Connect(this, [](const engine::Node& scene) {
        ORVAnalytics::CounterLog({{scene.Name(), 1}}, "scene_active", "", "", "", "");
    });
    if (!_instance) _instance = this;
    DomainHelper::SetDomain(_environment);
}

void ORVBehaviour::OnStarted() {
    for (ORVDuration* timer : AllTimers()) timer->OnLoadGame();
    delivery.Start();
}

void ORVBehaviour::FixedUpdate() {
    _timeSendScore += engine::Time::kFixedStep;
    const int period = Constants::DelaySendTimePlay();
    if (period <= 0) return;
    _timePlay += engine::Time::kFixedStep;
    if (_timePlay >= static_cast<float>(period)) ORVAnalytics::TimePlayRealTimeLog(std::exchange(_timePlay, 0));
}

void ORVBehaviour::OnPause(bool paused) {
    if (paused) {
        ORVAnalytics::SessionTimeLog(IsNewUser());
        delivery.SaveEventQueueToFileSync();
    }
    for (ORVDuration* timer : AllTimers()) timer->OnPauseChanged(paused);
    if (!paused) ORVSessionTime::Restart();
}

void ORVBehaviour::OnQuit() {
    for (ORVDuration* timer : AllTimers()) timer->OnQuit();
    ORVAnalytics::SessionTimeLog(IsNewUser());
    delivery.Stop();
    requests.FinishBeforeQuit();
}

void ORVBehaviour::OnDestroyed() {
    // Other components may have logged events in their own quit step, after ours.
    if (_instance == this) delivery.Stop();
}

engine::Routine ORVBehaviour::CountSeconds() {
    for (;;) {
        co_await engine::RealSeconds(1);
        ++timeCount;
    }
}

// Configuration

void ORVBehaviour::GetConfig(const ConfigCallback& onSuccess, const std::string& deviceId) {
    ResetLoginInfo(deviceId);
    if (!Utils::IsOnline()) return ApplyDefaultConfig(onSuccess);

    const std::string url = DomainHelper::FormatUrl(DomainHelper::GetConfigUrl(), "?appId={}&deviceId={}&platform={}",
                                                    _loginInfo->appId, _loginInfo->deviceId, _loginInfo->os);
    StartRoutine(requests.SendRequest(
        RequestInfo::Get(url), [this, onSuccess](const std::string& reply) { ApplyConfig(reply, onSuccess); },
        [this, onSuccess](std::int64_t, const std::string&) { ApplyDefaultConfig(onSuccess); },
        Authentication::Optional));
}

void ORVBehaviour::SetEnvironment(Environment environment) {
    _environment = environment;
    DomainHelper::SetDomain(environment);
}

void ORVBehaviour::ApplyConfig(const std::string& reply, const ConfigCallback& onSuccess) {
    try {
        const auto config = platform::FromJsonText<ConfigResponse>(reply);
        SetEnvironment(config.environment);
        DomainHelper::SetDomain(config.domains);
        SetBackgroundInterval(config.backgroundInterval);
        SetBackgroundIntervalMax(config.backgroundIntervalMax);
        AnnounceConfig(config, onSuccess);
    } catch (const std::exception& error) {
        Log::Warning("GetConfig Error2: {}", error.what());
        ApplyDefaultConfig(onSuccess);
    }
}

void ORVBehaviour::ApplyDefaultConfig(const ConfigCallback& onSuccess) {
    SetEnvironment(Environment::Production);
    AnnounceConfig({}, onSuccess);
}

void ORVBehaviour::AnnounceConfig(const ConfigResponse& config, const ConfigCallback& onSuccess) {
    OnGetConfig().Emit(config);
    Notify(onSuccess, config);
    _currentConfig = config;
}

// Login

void ORVBehaviour::Init() {
    Log::Info("ORV Environment: {}", NameOf(_environment));
    GetLoginInfo().installChannel = GetInstallChannel();
    DomainHelper::SetDomain(_environment);
    login.Begin();
}

void ORVBehaviour::Init(const std::string& deviceId) {
    ResetLoginInfo(deviceId);
    Init();
}

void ORVBehaviour::ResetLoginInfo(const std::string& deviceId) {
    _loginInfo = GetLoginInfo(_appId);
    if (!deviceId.empty()) _loginInfo->deviceId = deviceId;
}

LoginInfo& ORVBehaviour::GetLoginInfo() {
    if (!_loginInfo) ResetLoginInfo({});
    _loginInfo->userClassify = _userClassify;
    return *_loginInfo;
}

void ORVBehaviour::SendAppInfo() const {
    if (login.User().isTest) ORVTester::SendAppInfo(GetAppInfo());
}

void ORVBehaviour::SetUserClassify(const std::string& label) {
    if (!_userClassify.empty()) return Log::Error("UserClassify is set only once");
    _userClassify = label;
}

const std::string& ORVBehaviour::GetInstallChannel() {
    if (_installChannel.empty()) _installChannel = engine::Prefs().GetString(kInstallChannelKey);
    return _installChannel;
}

void ORVBehaviour::SetInstallChannel(const std::string& channel) {
    if (channel.empty()) return;
    _installChannel = channel;
    engine::Prefs().SetString(kInstallChannelKey, channel);
    if (IsLoggedIn()) ORVUser::UpdateInstallChannel(channel, _userClassify);
}

void ORVBehaviour::Send(RequestInfo request, TextCallback onSuccess, ErrorCallback onError,
                        Authentication authentication) {
    if (!_instance) return;
    _instance->StartRoutine(
        _instance->requests.SendRequest(std::move(request), std::move(onSuccess), std::move(onError), authentication));
}

// Time

int ORVBehaviour::GetTotalTimePlay() const {
    return ORVTotalTimePlay::GetTotalTimePlay();
}

void ORVBehaviour::PauseForFullScreenAd() {
    ORVTotalTimePlay::GetInstance().PauseForFullScreenAd();
    ORVSessionTime::GetInstance().PauseForFullScreenAd();
}

void ORVBehaviour::ResumeAfterFullScreenAd() {
    ORVTotalTimePlay::GetInstance().ResumeAfterFullScreenAd();
    ORVSessionTime::GetInstance().ResumeAfterFullScreenAd();
}

bool ORVBehaviour::IsAllowSendScore() const {
    return _timeSendScore >= static_cast<float>(Constants::DelayTimeSendScore());
}

}  // namespace ORV
