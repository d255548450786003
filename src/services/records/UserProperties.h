#pragma once

#include <map>
#include <string>

#include "platform/json/Json.h"

namespace ORV {

/// What the back end knows about the logged-in user.
struct UserProperties {
    std::map<std::string, platform::Json> data;
    double iapRevenue = 0;
    int iapCount = 0;
    double maxIAP = 0;
    double avgIAP = 0;

    void Fields(auto& field) {
        field("data", data);
        field("iapRevenue", iapRevenue);
        field("iapCount", iapCount);
        field("maxIAP", maxIAP);
        field("avgIAP", avgIAP);
    }
};

}  // namespace ORV
