/*
 * Writes the app version and the paying type into a label, and reports the player's type and class
 * level to analytics on the way. It runs shortly after the component starts, or at once for
 * callers of SetVersion.
 */
#include "game/settings/EnableVersionApp.h"

#include "game/analytics/ORVController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"

namespace game {

void EnableVersionApp::SetVersion(Text& txtVersion) {
    const PlayerClassifyController& classes = PlayerClassifyController::Instance();
    // Must precede the property below, which reads the level updated here.
    classes.UpdatePlayerClassifyLevel();
    const std::string& payingType = DataController::Instance().PayingType();
    ORVController::LogUserType(payingType);
    ORVController::SetProperty("paying_type", std::to_string(classes.GetPlayerClassifyLevel()));
    txtVersion.SetText(fmt::format("Ver {}{}", Platform().Device().Info().appVersion, payingType));
}

void EnableVersionApp::OnStarted() {
    constexpr float kDelay = 0.2f;
    After(this, kDelay, [this] { SetVersion(txtVersion); });
}

}  // namespace game
