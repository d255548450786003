#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/WallClock.h"

namespace game {

/// The kinds of notification. Their names are part of the text keys and of what is reported when one opens the game.
enum class PushNotificationType {
    None,
    package,
    Energ,
    IceCream,
    mores,
    afres,
    evres,
    moday,
    afday,
    evday,
    EventValentine,
    EventWomen,
    EventEaster,
    EventEarth,
    EventMother,
    EventFather,
    EventLammas,
    EventCheeseburger,
    EventChef,
    EventHaloween,
    EventSingle,
    EventThankGiving,
    EventBlackFriday,
    EventChristmas,
    Eventlunaryear,
};

/// What the schedule depends on. Every instant is a reading of the local clock.
struct NotificationInputs {
    platform::Instant now;
    int keys = 0;
    int energy = 0;
    int maxEnergy = 0;
    std::optional<std::chrono::seconds> iceCreamWait;  ///< Once the truck is unlocked.
    std::optional<platform::Instant> starterPackEnd;   ///< While the pack is on offer.
};

struct PlannedNotification {
    std::string typeText;  ///< The name of its kind, with a number for reminders and the Christmas notices.
    platform::Instant time;
    int id = 0;
    /// Set when the texts are those of the kind alone.
    std::optional<PushNotificationType> kind;
};

/// The name in the text keys of a kind. The morning reminder has texts of its own at the weekend.
std::string TextNameOf(PushNotificationType kind, platform::Instant localNow);

/// Three reminders a day for thirteen days, a notice for each holiday of the coming year, and notices for full energy
/// and the ice-cream truck. The starter pack and the truck each take over one reminder that falls due near them.
std::vector<PlannedNotification> PlanNotifications(const NotificationInputs& inputs);

}  // namespace game
