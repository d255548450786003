#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "services/core/Callbacks.h"
#include "services/records/AppInfo.h"
#include "services/records/SDKVersion.h"

namespace ORV {

/// What the game tells the client about the attribution and ad services it uses: their details, their versions, and
/// how to get the attribution id, which is then reported as a user property.
class Integrations {
public:
    Integrations();

    void SetAdjustInfo(const AdjustInfo& info);
    void SetMAXInfo(const MAXInfo& info);
    void SetIronSourceInfo(const IronSourceInfo& info);
    void SetAdmobInfo(const AdmobInfo& info, const std::string& versionSdk);
    void SetFacebookInfo(const FacebookInfo& info, const std::string& versionSdk);
    void SetFirebaseInfo(const std::string& versionSdk) { _sdkVersion.firebaseSdk = versionSdk; }
    const AppInfo& GetAppInfo() const { return _appInfo; }
    const SDKVersion& GetSDKVersion() const { return _sdkVersion; }

    /// The id is asked for after a delay, and a few more times while there is none.
    void SetFunctionGetAdjustId(std::function<std::string()> getAdjustId);
    void SetFunctionGetAdjustId(std::function<void(TextCallback answer)> requestAdjustId);
    /// The direct function's result; empty when there is none or it throws.
    std::string GetAdjustId() const;
    std::string GetORVId() const { return _orvId.empty() ? GetAdjustId() : _orvId; }

private:
    void ScheduleGetAdjustId();
    void InvokeGetAdjustId();
    void RetryGetAdjustId();

    engine::Object lifetime;  // Owns the delayed calls.
    AppInfo _appInfo;
    SDKVersion _sdkVersion;
    std::function<std::string()> _getAdjustIdFunc;
    std::function<void(TextCallback)> _getAdjustIdFunc2;
    std::string _orvId;
    int _retryAdjustCount = 0;
};

}  // namespace ORV
