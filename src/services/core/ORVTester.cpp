#include "services/core/ORVTester.h"

#include "services/core/DomainHelper.h"
#include "services/core/ORVBehaviour.h"
#include "services/core/ORVRequestResolver.h"

namespace ORV {

std::string ORVTester::CheckAppInfoUrl() {
    return DomainHelper::Active().domainORV + "/api/tester/check/appinfo";
}

void ORVTester::SendAppInfo(AppInfo appInfo) {
    ORVBehaviour* sdk = ORVBehaviour::GetInstance();
    if (!sdk) return;
    appInfo.packageName = sdk->GetLoginInfo().pkName;
    ORVBehaviour::Send(ORVRequestResolver::Resolve(CheckAppInfoUrl(), appInfo));
}

}  // namespace ORV
