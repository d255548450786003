/*
 * Runs the notification set-up inside a whole game, from saved energy and preferences to what the
 * platform service has scheduled and written to disk. A second test plans for many key counts and
 * looks up the title and description of each planned entry.
 */
#include "engine/text/Localization.h"
#include "game/notifications/NotificationSchedule.h"
#include "game/notifications/PushNotification.h"
#include "platform/files/Files.h"
#include "platform/outside/Notifications.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace std::chrono;
using PushNotificationTest = support::GameFixture;

TEST_F(PushNotificationTest, TheScheduleIsReplacedOnceARunAndReachesItsFile) {
    clock.Set("2027-03-02T10:00:00+02:00");
    Restart();
    Win(1, 7);
    // Four of five points are missing, which at 30 minutes each gives the two hours expected
    // below.
    Data().SetEnergy(1);
    // The offer ends at noon on the local clock, two days from now.
    Prefs().SetFloat("starter_pack", static_cast<float>(DataController::UtcStamp() - 22 * 3600));
    Localization::SetLanguage("DE");
    PushNotification::SetUpNotification();
    // A plan made with full energy would have no Energ entry, so finding one afterwards shows that
    // the second call in the same run changed nothing.
    Data().SetEnergy(5);
    PushNotification::SetUpNotification();

    // A multimap keeps entries with equal data apart, so a count of 1 also rules out duplicates.
    std::multimap<std::string, platform::Notification> byData;
    for (const auto& notification : services->Notifications().Scheduled())
        byData.emplace(notification.data, notification);
    ASSERT_EQ(byData.count("Energ"), 1u);
    ASSERT_EQ(byData.count("package"), 1u);
    EXPECT_EQ(byData.count("EventChristmas3"), 1u);
    EXPECT_EQ(byData.find("Energ")->second.title, "Energie ist voll!");
    EXPECT_EQ(byData.find("Energ")->second.DeliveryTime(), clock.LocalNow() + 2h);
    EXPECT_EQ(byData.find("package")->second.DeliveryTime(), sys_days(2027y / 3 / 4) + 12h);

    services->Flush();
    EXPECT_THAT(platform::ReadFile(dataFolder / "notifications.json").value(),
                testing::AllOf(testing::HasSubstr("Energie ist voll!"), testing::HasSubstr("reminder_channel1")));
}

TEST_F(PushNotificationTest, EveryNotificationHasItsTexts) {
    // Goes from below 15 keys, where the first text is used, to 420, past the last step at 415.
    // The loop expects nothing itself and relies on the lookups to report a missing text.
    for (int keys = 0; keys <= 420; keys += 10) {
        const platform::Instant now = sys_days(2027y / 3 / 2);
        NotificationInputs inputs{.now = now, .keys = keys};
        if (keys == 0) inputs = {.now = now, .iceCreamWait = 1h, .starterPackEnd = now + 12h};
        for (const PlannedNotification& planned : PlanNotifications(inputs)) {
            // A missing text logs an error.
            PushNotification::GetHandleNotificationTitle(planned.typeText);
            PushNotification::GetHandleNotificationDescription(planned.typeText);
        }
    }
}

}  // namespace
}  // namespace game
