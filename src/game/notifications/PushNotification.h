#pragma once

namespace game {

/// Schedules the game's local notifications.
class PushNotification {
public:
    /// The first call of a run replaces the whole schedule; later calls do nothing.
    static void SetUpNotification();
};

}  // namespace game
