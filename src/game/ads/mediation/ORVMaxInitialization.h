#pragma once

namespace game {

/// Starts the ad-mediation service before the first scene, and remembers when it is ready.
class ORVMaxInitialization {
public:
    static void InitMaxSDK();
    static bool IsInitSuccess();

private:
    bool isInitSuccess = false;
};

}  // namespace game
