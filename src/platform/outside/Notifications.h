#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/WallClock.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string style = "popup";
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    std::string privacy = "public";
    std::vector<int> vibrationPattern;

    void Fields(auto& field) {
        field("id", id);
        field("name", name);
        field("description", description);
        field("style", style);
        field("showsBadge", showsBadge);
        field("showsLights", showsLights);
        field("vibrates", vibrates);
        field("highPriority", highPriority);
        field("privacy", privacy);
        field("vibrationPattern", vibrationPattern);
    }
};

struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    /// The id of its channel.
    std::string group;
    /// A reading of the local clock, in ticks.
    std::int64_t deliveryTicks = 0;
    /// Reported when the notification opens the game.
    std::string data;
    std::string smallIcon;
    std::string largeIcon;
    std::optional<int> badgeNumber;
    bool reschedule = false;

    Instant DeliveryTime() const { return FromTicks(deliveryTicks); }

    void Fields(auto& field) {
        field("id", id);
        field("title", title);
        field("body", body);
        field("group", group);
        field("deliveryTicks", deliveryTicks);
        field("data", data);
        field("smallIcon", smallIcon);
        field("largeIcon", largeIcon);
        field("badgeNumber", badgeNumber);
        field("reschedule", reschedule);
    }
};

/// Reminders that the device shows while the game is closed, and the address for messages pushed from outside.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void SetChannels(std::vector<NotificationChannel> channels) = 0;
    /// Notifications with equal ids are all kept.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual const std::vector<Notification>& Scheduled() const = 0;

    /// The notification that the player opened the game from.
    virtual std::optional<Notification> OpenedFrom() const = 0;

    /// Asks the messaging service for this device's token.
    virtual void RequestMessagingToken(std::function<void(std::string token)> done) = 0;
};

}  // namespace platform
