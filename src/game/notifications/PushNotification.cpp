#include "game/notifications/PushNotification.h"

// TODO(unbuilt): neutral bodies.
namespace game {

void PushNotification::SetUpNotification() {}

}  // namespace game
