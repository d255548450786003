#include "services/core/ORVApp.h"

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"

namespace ORV {

std::string ORVApp::GetUpdateUrl() {
    return DomainHelper::Active().domainORV + "/api/app/getUpdate";
}

void ORVApp::GetUpdate(const std::string& lang, const std::function<void(const UpdateInfo&)>& onSuccess,
                       const Action& nothingUpdateCallBack, const ErrorCallback& errorCallback) {
    ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    if (!sdk) return;
    const LoginInfo& login = sdk->GetLoginInfo();
    const GetUpdateAppRequest body{login.appId, login.os, login.version, lang, GetOrvSDKVersion()};
    const auto handle = [=](const std::string& reply) {
        reply.empty() ? Notify(nothingUpdateCallBack) : Notify(onSuccess, platform::FromJsonText<UpdateInfo>(reply));
    };
    ORVBehaviour::Send(ORVRequestResolver::Resolve(GetUpdateUrl(), body), RefuseOnFailure(errorCallback, handle),
                       errorCallback, Authentication::Optional);
}

std::string ORVApp::SetSDKVersionUrl() {
    return DomainHelper::Active().domainORV + "/api/app/setSDKVersion";
}

void ORVApp::SetSDKVersion(const SDKVersion& sdkVersion, const Action& onSuccess, const ErrorCallback& errorCallback) {
    ORVBehaviour::Send(ORVRequestResolver::Resolve(SetSDKVersionUrl(), sdkVersion),
                       RefuseOnFailure(errorCallback, ExpectAcceptance(onSuccess, errorCallback)), errorCallback,
                       Authentication::Optional);
}

}  // namespace ORV
