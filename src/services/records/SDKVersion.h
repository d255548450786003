#pragma once

#include <string>

namespace ORV {

/// The versions of this client, the integrations and the engine, reported after every login.
struct SDKVersion {
    std::string orvSdk;
    std::string adjustSdk;
    std::string ironSourceSdk;
    std::string maxSdk;
    std::string admobSdk;
    std::string firebaseSdk;
    std::string facebookSdk;
    std::string engineVersion;

    bool operator==(const SDKVersion&) const = default;

    void Fields(auto& field) {
        field("orvSdk", orvSdk);
        field("adjustSdk", adjustSdk);
        field("ironSourceSdk", ironSourceSdk);
        field("maxSdk", maxSdk);
        field("admobSdk", admobSdk);
        field("firebaseSdk", firebaseSdk);
        field("facebookSdk", facebookSdk);
        field("engineVersion", engineVersion);
    }
};

}  // namespace ORV
