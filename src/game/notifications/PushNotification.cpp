/*
 * Plans the game's local notifications once a run and passes them to the platform.
 * SetUpNotification reads the save and the clock into NotificationInputs, has PlanNotifications
 * make the list, and sends each entry in one of two ways, depending on whether its texts belong to
 * the kind or to a numbered name. Both ways end in the same lookup of title and description and in
 * Schedule. The name stored with a notification comes back in OnStarted, which reports it when the
 * game was opened from it.
 */
#include "game/notifications/PushNotification.h"

#include "engine/text/Localization.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/notifications/NotificationSchedule.h"
#include "platform/Services.h"
#include "platform/outside/Notifications.h"

namespace game {
namespace {

constexpr float kLaunchReportDelay = 1;
constexpr int kLevelBeforeStarterPack = 7;
constexpr double kStarterPackSeconds = 3 * 86400;

platform::NotificationChannel Channel(std::string id, std::string name, std::string description) {
    return {.id = std::move(id),
            .name = std::move(name),
            .description = std::move(description),
            .vibrationPattern = {0, 100}};
}

/// On the local clock, and only while the pack is on offer.
std::optional<platform::Instant> StarterPackEnd(DataController& data) {
    // The offer runs for three days from the stored stamp, in UTC seconds. It also needs a state
    // above zero for level 7 and no purchase on record.
    const double end = Prefs().GetFloat("starter_pack") + kStarterPackSeconds;
    const bool isOffered = data.GetLevelState(1, kLevelBeforeStarterPack) > 0 && DataController::UtcStamp() < end &&
                           Prefs().GetInt("has_buy_starter_pack") == 0;
    if (!isOffered) return std::nullopt;
    // The planner compares this with local slots, so the device's offset must be added to the UTC
    // time.
    return DataController::ConvertFromUnixTime(end) + Platform().Clock().LocalOffset();
}

NotificationInputs ReadInputs(DataController& data) {
    NotificationInputs inputs{.now = Platform().Clock().LocalNow(),
                              .keys = data.GetTotalKeyGranted(),
                              .energy = data.Energy(),
                              .maxEnergy = DataController::MaxEnergy(),
                              .starterPackEnd = StarterPackEnd(data)};
    // While the truck is locked the wait stays empty, and the planner leaves it out.
    if (data.IsItemUnlocked(ItemType::IceCream)) inputs.iceCreamWait = std::chrono::seconds(data.IceCreamDuration());
    return inputs;
}

void Schedule(const PlannedNotification& planned, std::string title, std::string body) {
    Platform().Notifications().Schedule({.id = planned.id,
                                         .title = std::move(title),
                                         .body = std::move(body),
                                         .group = PushNotification::ChannelId,
                                         .deliveryTicks = platform::ToTicks(planned.time),
                                         .data = planned.typeText,
                                         .smallIcon = "icon_small",
                                         .largeIcon = "icon_big"});
}

// Needs a planned notification whose kind is set: reading an empty optional is undefined.
void SendNotification(const PlannedNotification& planned) {
    Schedule(planned, PushNotification::GetNotificationTitle(*planned.kind),
             PushNotification::GetNotificationDescription(*planned.kind));
}

void SendHandleNotification(const PlannedNotification& planned) {
    Schedule(planned, PushNotification::GetHandleNotificationTitle(planned.typeText),
             PushNotification::GetHandleNotificationDescription(planned.typeText));
}

}  // namespace

void PushNotification::OnStarted() {
    Platform().Notifications().RequestMessagingToken(
        [](const std::string&) { Log::Debug("A messaging token has arrived"); });
    Platform().Notifications().SetChannels({Channel(ChannelId, "Default Game Channel", "Generic notifications"),
                                            Channel(NewsChannelId, "News Channel", "News feed notifications"),
                                            Channel(ReminderChannelId, "Reminder Channel", "Reminder notifications")});
    // The name in data is the one that Schedule stored, such as moday5. Without an opener nothing
    // is reported.
    AfterReal(this, kLaunchReportDelay, [] {
        const auto opener = Platform().Notifications().OpenedFrom();
        if (opener) FirebaseTrackings::LogEvent("track_push_local", {{"type_push", opener->data}});
    });
}

void PushNotification::SetUpNotification() {
    // The exchange stands last, so a call that comes before the save is loaded does not use up the
    // one that counts.
    if (!instance || !DataController::Instance().IsLoaded() || std::exchange(instance->hasInit, true)) return;
    // Clears what was scheduled earlier, so that nothing planned from an older state remains.
    Platform().Notifications().CancelAll();
    for (const PlannedNotification& planned : PlanNotifications(ReadInputs(DataController::Instance()))) {
        planned.kind ? SendNotification(planned) : SendHandleNotification(planned);
    }
}

void PushNotification::CancelNotification(int notificationId) {
    Platform().Notifications().Cancel(notificationId);
}

std::string PushNotification::GetNotificationTitle(PushNotificationType kind) {
    // A morning reminder asked for on a Saturday gets the name SaturdayMorning, and from there the
    // lookup is that of the numbered names.
    return GetHandleNotificationTitle(TextNameOf(kind, Platform().Clock().LocalNow()));
}

std::string PushNotification::GetNotificationDescription(PushNotificationType kind) {
    return GetHandleNotificationDescription(TextNameOf(kind, Platform().Clock().LocalNow()));
}

std::string PushNotification::GetHandleNotificationTitle(const std::string& typeText) {
    // For moday5 the key is PushNotificationType_moday5_title.
    return Localization::Get("PushNotificationType_" + typeText + "_title");
}

std::string PushNotification::GetHandleNotificationDescription(const std::string& typeText) {
    return Localization::Get("PushNotificationType_" + typeText + "_des");
}

}  // namespace game
