#pragma once

#include "services/core/Callbacks.h"
#include "services/records/SDKVersion.h"
#include "services/records/UpdateInfo.h"

namespace ORV {

/// The calls about the game's own version. Neither needs a login.
class ORVApp {
public:
    static std::string GetUpdateUrl();
    static std::string SetSDKVersionUrl();
    /// Asks whether a newer version exists; `lang` is the language of its message.
    static void GetUpdate(const std::string& lang, const std::function<void(const UpdateInfo&)>& onSuccess,
                          const Action& nothingUpdateCallBack, const ErrorCallback& errorCallback);

    static void SetSDKVersion(const SDKVersion& sdkVersion, const Action& onSuccess = {},
                              const ErrorCallback& errorCallback = {});
};

}  // namespace ORV
