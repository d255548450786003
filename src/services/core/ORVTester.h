#pragma once

#include "services/records/AppInfo.h"

namespace ORV {

/// Lets the back end check a tester's build.
class ORVTester {
public:
    static std::string CheckAppInfoUrl();
    static void SendAppInfo(AppInfo appInfo);
};

}  // namespace ORV
