#pragma once

namespace ORV {

/// Tells the client how the settings have set up the ad mediation.
class ORVMaxInfo {
public:
    static void SetMaxInfo();
    static const char* GetPluginVersion() { return "0.0.0.6"; }
};

}  // namespace ORV
