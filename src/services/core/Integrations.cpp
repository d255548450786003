#include "services/core/Integrations.h"

#include "engine/tween/Tween.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"
#include "services/core/ORVBehaviour.h"
#include "services/users/ORVUser.h"

namespace ORV {
namespace {

constexpr int kAdjustRetries = 5;
constexpr float kAdjustDelaySeconds = 30;

/// False when there is no id yet or nobody is logged in.
bool ReportId(const std::string& id) {
    const ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    if (id.empty() || !sdk || !sdk->IsLoggedIn()) return false;
    ORVUser::SetUserProperties({Property(PropertyPreset::orvid, id)});
    return true;
}

}  // namespace

Integrations::Integrations() {
    _sdkVersion.orvSdk = GetOrvSDKVersion();
    _sdkVersion.engineVersion = engine::Platform().Device().Info().appVersion;  // The engine is part of the game.
}

void Integrations::SetAdjustInfo(const AdjustInfo& info) {
    _appInfo.adjustInfo = info;
    _sdkVersion.adjustSdk = info.sdkVersion;
}

void Integrations::SetMAXInfo(const MAXInfo& info) {
    _appInfo.maxInfo = info;
    _sdkVersion.maxSdk = info.sdkVersion;
}

void Integrations::SetIronSourceInfo(const IronSourceInfo& info) {
    _appInfo.ironSourceInfo = info;
    _sdkVersion.ironSourceSdk = info.sdkVersion;
}

void Integrations::SetAdmobInfo(const AdmobInfo& info, const std::string& versionSdk) {
    _appInfo.admobInfo = info;
    _sdkVersion.admobSdk = versionSdk;
}

void Integrations::SetFacebookInfo(const FacebookInfo& info, const std::string& versionSdk) {
    _appInfo.facebookInfo = info;
    _sdkVersion.facebookSdk = versionSdk;
}

void Integrations::SetFunctionGetAdjustId(std::function<std::string()> getAdjustId) {
    _getAdjustIdFunc = std::move(getAdjustId);
    ScheduleGetAdjustId();
}

void Integrations::SetFunctionGetAdjustId(std::function<void(TextCallback)> requestAdjustId) {
    _getAdjustIdFunc2 = std::move(requestAdjustId);
    ScheduleGetAdjustId();
}

std::string Integrations::GetAdjustId() const {
    try {
        return _getAdjustIdFunc ? _getAdjustIdFunc() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

void Integrations::ScheduleGetAdjustId() {
    engine::After(lifetime, kAdjustDelaySeconds, [this] { InvokeGetAdjustId(); });
}

void Integrations::InvokeGetAdjustId() {
    if (const std::string id = GetORVId(); !id.empty()) {
        ReportId(id);
    } else if (_getAdjustIdFunc2) {
        _getAdjustIdFunc2([this, alive = engine::Owner(lifetime)](const std::string& answer) {
            if (!alive) return;
            _orvId = answer;
            if (!ReportId(answer)) RetryGetAdjustId();
        });
    } else {
        RetryGetAdjustId();
    }
}

void Integrations::RetryGetAdjustId() {
    if (++_retryAdjustCount <= kAdjustRetries) ScheduleGetAdjustId();
}

}  // namespace ORV
