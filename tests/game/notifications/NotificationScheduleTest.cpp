/*
 * Checks the notification plan as plain data. Fixed inputs go into PlanNotifications, and Plan
 * turns each planned entry into one line of text with its text name, date, time and id. The tests
 * then compare the whole list or look for single lines. They need neither a clock nor a device,
 * since the current time is itself an input.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/notifications/NotificationSchedule.h"

namespace game {
namespace {

using namespace std::chrono;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

// Energy starts at its maximum, so a test sees an Energ notice only if it lowers energy itself.
NotificationInputs At(year_month_day date, minutes time) {
    return {.now = sys_days(date) + time, .energy = 5, .maxEnergy = 5};
}

std::vector<std::string> Plan(const NotificationInputs& inputs) {
    std::vector<std::string> lines;
    for (const PlannedNotification& planned : PlanNotifications(inputs)) {
        // Rounding down to whole days splits the time into a calendar date and a time of day.
        // Seconds are not printed, so a shift within the same minute does not show in these lines.
        const year_month_day date(floor<days>(planned.time));
        const hh_mm_ss time(planned.time - sys_days(date));
        lines.push_back(fmt::format("{} {}-{:02}-{:02} {:02}:{:02} #{}", planned.typeText, int(date.year()),
                                    unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                    time.minutes().count(), planned.id));
    }
    return lines;
}

TEST(NotificationSchedule, WholeScheduleOfAFixedDate) {
    // Ten in the morning lies after the 08:00 reminder and before those at 12:00 and 19:00. The
    // first morning entry therefore falls on 3 March, while noon and evening still fall on 2
    // March.
    NotificationInputs inputs = At(2025y / 3 / 2, 10h);
    inputs.keys = 45;
    inputs.energy = 2;
    inputs.iceCreamWait = 2h;

    // The order counts too, because whole vectors are compared. Valentine has already passed on 2
    // March 2025, so it is expected in 2026, and the other dates from March to December stay in
    // 2025.
    std::vector<std::string> expected = {"IceCream 2025-03-03 08:00 #3",
                                         "afres3 2025-03-02 12:00 #5",
                                         "evres3 2025-03-02 19:00 #6",
                                         "EventValentine 2026-02-14 09:00 #3",
                                         "EventWomen 2025-03-08 09:00 #3",
                                         "EventEaster 2025-04-20 09:00 #3",
                                         "EventEarth 2025-04-22 09:00 #3",
                                         "EventMother 2025-05-10 09:00 #3",
                                         "EventFather 2025-06-15 09:00 #3",
                                         "EventLammas 2025-08-01 09:00 #3",
                                         "EventCheeseburger 2025-09-18 09:00 #3",
                                         "EventChef 2025-10-20 09:00 #3",
                                         "EventHaloween 2025-10-31 09:00 #3",
                                         "EventSingle 2025-11-11 09:00 #3",
                                         "EventThankGiving 2025-11-27 09:00 #3",
                                         "EventBlackFriday 2025-11-28 09:00 #3",
                                         "EventChristmas1 2025-12-12 09:00 #3",
                                         "EventChristmas2 2025-12-20 09:00 #3",
                                         "EventChristmas3 2025-12-25 09:00 #3",
                                         "EventChristmas4 2025-12-28 09:00 #3",
                                         "Eventlunaryear 2026-01-01 09:00 #3"};
    // Mornings run one day behind the other two because the first one was already a day later:
    // moday2 is on 4 March, afday2 and evday2 on 3 March. Each time of day uses one id for all
    // twelve days.
    for (int index = 2; index <= 13; ++index) {
        expected.push_back(fmt::format("moday{} 2025-03-{:02} 08:00 #7", index, index + 2));
        expected.push_back(fmt::format("afday{} 2025-03-{:02} 12:00 #8", index, index + 1));
        expected.push_back(fmt::format("evday{} 2025-03-{:02} 19:00 #9", index, index + 1));
    }
    // Three missing energy points at 30 minutes each make 90 minutes, hence 11:30. The two-hour
    // ice cream wait ends at 12:00.
    expected.emplace_back("Energ 2025-03-02 11:30 #3");
    expected.emplace_back("IceCream 2025-03-02 12:00 #3");
    EXPECT_EQ(Plan(inputs), expected);
}

TEST(NotificationSchedule, ADateMovesOnOnceItHasPassed) {
    // The limits differ for an entry due exactly now: the 08:00 reminder moves on to the next day,
    // but the 09:00 event stays on its day. Moving dates are worked out anew for the later year,
    // so Easter goes from 28 March 2027 to 16 April 2028. Black Friday can still be ahead when
    // Thanksgiving has moved on.
    const std::pair<NotificationInputs, const char*> cases[] = {
        {At(2027y / 2 / 14, 7h + 59min), "mores1 2027-02-14 08:00 #4"},
        {At(2027y / 2 / 14, 8h), "mores1 2027-02-15 08:00 #4"},
        {At(2027y / 2 / 14, 9h), "EventValentine 2027-02-14 09:00 #3"},
        {At(2027y / 2 / 14, 10h), "EventValentine 2028-02-14 09:00 #3"},
        {At(2027y / 1 / 1, 0h), "EventEaster 2027-03-28 09:00 #3"},
        {At(2027y / 4 / 1, 0h), "EventEaster 2028-04-16 09:00 #3"},
        {At(2027y / 1 / 1, 0h), "EventMother 2027-05-08 09:00 #3"},
        {At(2027y / 1 / 1, 0h), "Eventlunaryear 2028-01-01 09:00 #3"},
        {At(2027y / 11 / 25, 12h), "EventThankGiving 2028-11-23 09:00 #3"},
        {At(2027y / 11 / 25, 12h), "EventBlackFriday 2027-11-26 09:00 #3"},
    };
    for (const auto& [inputs, line] : cases) EXPECT_THAT(Plan(inputs), Contains(line));
}

TEST(NotificationSchedule, FirstRemindersFollowTheKeys) {
    // These are the two sides of the first and the last step in the text numbers. The space after
    // each name matters, since without it mores13 would also pass for mores1.
    for (const auto& [keys, text] : {std::pair{14, "mores1 "}, {15, "mores2 "}, {414, "mores13 "}, {415, "mores14 "}}) {
        NotificationInputs inputs = At(2027y / 3 / 2, 10h);
        inputs.keys = keys;
        EXPECT_THAT(Plan(inputs).front(), StartsWith(text));
    }
}

TEST(NotificationSchedule, NoticesKeepToTheirLimits) {
    NotificationInputs inputs = At(2027y / 3 / 2, 10h);
    // Two missing points give no Energ notice, whereas three do in the whole schedule above.
    // Likewise a wait of 300 seconds leaves a single IceCream line, where two hours give two.
    inputs.energy = 3;
    inputs.iceCreamWait = 300s;
    inputs.starterPackEnd = sys_days(2027y / 3 / 4) + 12h + 30min;
    EXPECT_THAT(Plan(inputs), Contains("package 2027-03-04 12:00 #1"));
    // On a day with a package notice at noon the usual noon reminder is left out; afday3 would
    // have fallen on 4 March.
    EXPECT_THAT(Plan(inputs), Not(Contains(StartsWith("afday3 "))));
    EXPECT_THAT(Plan(inputs), Contains(StartsWith("IceCream")).Times(1));
    EXPECT_THAT(Plan(inputs), Not(Contains(StartsWith("Energ"))));

    *inputs.starterPackEnd += 1s;
    // 12:30:00 is the last end that still gets the notice, and one second more drops it.
    EXPECT_THAT(Plan(inputs), Not(Contains(StartsWith("package"))));
}

TEST(NotificationSchedule, OnlyTheMorningReminderHasWeekendTexts) {
    using enum PushNotificationType;
    // 1 March 2025 is a Saturday. One second earlier is still Friday, and 47 hours later is Sunday
    // at 23:00, so both edges of the weekend are covered.
    const platform::Instant saturday = sys_days(2025y / 3 / 1);
    EXPECT_EQ(TextNameOf(mores, saturday - 1s), "mores");
    EXPECT_EQ(TextNameOf(mores, saturday), "SaturdayMorning");
    EXPECT_EQ(TextNameOf(mores, saturday + 47h), "SundayMorning");
    EXPECT_EQ(TextNameOf(evres, saturday), "evres");
}

}  // namespace
}  // namespace game
