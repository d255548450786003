/*
 * Turns one reading of the player's state into a list of notifications with times, ids and text
 * names. PlanNotifications makes a Planner for a single call of Plan, which goes through the first
 * round of reminders, the holidays, the reminders of later days, and last the notices of energy
 * and the truck. A reminder slot is first offered to the notices in pending, so the order of the
 * slots decides which one a notice takes. Times are local readings throughout, and the list is not
 * sorted by time.
 */
#include "game/notifications/NotificationSchedule.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using namespace std::chrono;
using platform::Instant;
using enum PushNotificationType;

// Read by the number of the kind, so the order must be that of the enum; the assert below catches
// only a difference in length. The strings go into the text keys as they are written.
constexpr std::array kTypeNames = {"None",
                                   "package",
                                   "Energ",
                                   "IceCream",
                                   "mores",
                                   "afres",
                                   "evres",
                                   "moday",
                                   "afday",
                                   "evday",
                                   "EventValentine",
                                   "EventWomen",
                                   "EventEaster",
                                   "EventEarth",
                                   "EventMother",
                                   "EventFather",
                                   "EventLammas",
                                   "EventCheeseburger",
                                   "EventChef",
                                   "EventHaloween",
                                   "EventSingle",
                                   "EventThankGiving",
                                   "EventBlackFriday",
                                   "EventChristmas",
                                   "Eventlunaryear"};
static_assert(kTypeNames.size() == static_cast<int>(Eventlunaryear) + 1);

/// A time of day with a reminder. The first one's text goes by the player's progress, the later ones' by the day.
struct Reminder {
    hours hour;
    PushNotificationType first;
    PushNotificationType later;
};
constexpr Reminder kReminders[] = {{8h, mores, moday}, {12h, afres, afday}, {19h, evres, evday}};
constexpr int kReminderDays = 13;
/// The keys from which each tier after the first begins.
constexpr std::array kTierKeys = {15, 45, 85, 125, 165, 205, 235, 265, 295, 325, 355, 385, 415};

constexpr int kLowEnergy = 2;
constexpr seconds kTimePerEnergy = 30min;
constexpr seconds kLeastIceCreamWait = 5min;
constexpr seconds kStarterPackWindow = 30min;

constexpr hours kHolidayHour = 9h;
/// Shared by the holidays and the notice of full energy.
constexpr int kNoticeId = 3;
constexpr std::array kChristmasDays = {12, 20, 25, 28};

/// The anonymous Gregorian computus, with its customary letters.
sys_days EasterSunday(year of) {
    const int y = static_cast<int>(of);
    const int a = y % 19, b = y / 100, c = y % 100;
    const int g = (b - (b + 8) / 25 + 1) / 3;
    const int h = (19 * a + b - b / 4 - g + 15) % 30;
    const int l = (32 + 2 * (b % 4) + 2 * (c / 4) - h - c % 4) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h is 4, l is 5 and m is 0, which gives 22 March plus 9 days, 31 March.
    return sys_days(of / March / 22) + days(h + l - 7 * m);
}

sys_days Thanksgiving(year of) {
    return of / November / Thursday[4];
}

template <unsigned Month, int Day>
sys_days Fixed(year of) {
    return of / month(Month) / Day;
}

struct Holiday {
    PushNotificationType kind;
    sys_days (*date)(year);
};
constexpr Holiday kHolidays[] = {
    {EventValentine, Fixed<2, 14>},
    {EventWomen, Fixed<3, 8>},
    {EventEaster, EasterSunday},
    {EventEarth, Fixed<4, 22>},
    {EventMother, [](year of) { return sys_days(of / May / Saturday[2]); }},
    {EventFather, [](year of) { return sys_days(of / June / Sunday[3]); }},
    {EventLammas, Fixed<8, 1>},
    {EventCheeseburger, Fixed<9, 18>},
    {EventChef, Fixed<10, 20>},
    {EventHaloween, Fixed<10, 31>},
    {EventSingle, Fixed<11, 11>},
    {EventThankGiving, Thanksgiving},
    {EventBlackFriday, [](year of) { return Thanksgiving(of) + days(1); }},
};

class Planner {
public:
    explicit Planner(const NotificationInputs& inputs) : inputs(inputs), today(floor<days>(inputs.now)) {}

    std::vector<PlannedNotification> Plan() {
        // Counts the thresholds reached: 14 keys give tier 1, 15 keys give tier 2, and 415 or more
        // give tier 14.
        const auto tier = 1 + std::upper_bound(kTierKeys.begin(), kTierKeys.end(), inputs.keys) - kTierKeys.begin();
        for (const Reminder& reminder : kReminders) SetPush(reminder.first, Slot(reminder, 1), static_cast<int>(tier));
        SetEventNotification();
        for (int index = 2; index <= kReminderDays; ++index) {
            for (const Reminder& reminder : kReminders) SetPush(reminder.later, Slot(reminder, index), index);
        }
        // The notice is due when energy is full: 1 of 5 leaves 4 units at half an hour, two hours
        // from now.
        if (inputs.energy <= kLowEnergy)
            Add(Energ, inputs.now + (inputs.maxEnergy - inputs.energy) * kTimePerEnergy).id = kNoticeId;
        // An empty wait compares as less than any duration, so a locked truck gets no notice here.
        if (inputs.iceCreamWait > kLeastIceCreamWait) Add(IceCream, inputs.now + *inputs.iceCreamWait);
        return std::move(plan);
    }

private:
    // A number goes into the text name and leaves kind empty, which tells the sender to look the
    // texts up by name. The reference points into the vector and is good only until the next Add.
    PlannedNotification& Add(PushNotificationType kind, Instant time, int number = 0) {
        const int value = static_cast<int>(kind);
        plan.push_back({.typeText = kTypeNames.at(value), .time = time, .id = value});
        if (number > 0) {
            plan.back().typeText += std::to_string(number);
        } else {
            plan.back().kind = kind;
        }
        return plan.back();
    }

    /// The `index`th time from now that the reminder's hour comes round.
    Instant Slot(const Reminder& reminder, int index) const {
        const Instant todays = today + reminder.hour;
        // At 10:00 the first 8:00 slot is tomorrow's, while the first 12:00 slot is still today's.
        // A slot due at this very instant counts as gone.
        return todays + days(inputs.now < todays ? index - 1 : index);
    }

    void SetPush(PushNotificationType kind, Instant slot, int number) {
        if (!AddPush(slot)) Add(kind, slot, number);
    }

    /// Gives the slot to the first pending notice that is due at it.
    bool AddPush(Instant slot) {
        // When both notices are due at one slot, package takes it because it stands first, and
        // IceCream stays for a later slot.
        const auto due = std::find_if(pending.begin(), pending.end(), [&](auto kind) { return IsDue(kind, slot); });
        if (due == pending.end()) return false;
        Add(*due, slot);
        pending.erase(due);
        return true;
    }

    // The truck is due at any slot from the moment it is ready, the pack only within half an hour
    // of its end, before or after: an end at 12:20 fits the 12:00 slot.
    bool IsDue(PushNotificationType kind, Instant slot) const {
        if (kind == IceCream) return inputs.iceCreamWait && inputs.now + *inputs.iceCreamWait <= slot;
        return inputs.starterPackEnd && abs(*inputs.starterPackEnd - slot) <= kStarterPackWindow;
    }

    void SetEventNotification() {
        const year thisYear = year_month_day(today).year();
        const auto next = [&](auto date) {
            const Instant time = date(thisYear) + kHolidayHour;
            // At 10:00 on 14 February this year's Valentine notice has passed, so the next one is
            // taken. The date is worked out afresh for that year, which matters for the movable
            // days.
            return inputs.now > time ? Instant(date(thisYear + years(1)) + kHolidayHour) : time;
        };
        for (const Holiday& holiday : kHolidays) Add(holiday.kind, next(holiday.date)).id = kNoticeId;
        int number = 0;
        // These become EventChristmas1 to EventChristmas4, so each has text keys of its own.
        for (const int day : kChristmasDays) {
            Add(EventChristmas, next([day](year of) { return sys_days(of / December / day); }), ++number).id =
                kNoticeId;
        }
        Add(Eventlunaryear, Fixed<1, 1>(thisYear + years(1)) + kHolidayHour).id = kNoticeId;
    }

    const NotificationInputs& inputs;
    sys_days today;
    std::vector<PushNotificationType> pending{package, IceCream};
    std::vector<PlannedNotification> plan;
};

}  // namespace

std::string TextNameOf(PushNotificationType kind, Instant localNow) {
    const weekday today(floor<days>(localNow));
    if (kind == mores && today == Saturday) return "SaturdayMorning";
    if (kind == mores && today == Sunday) return "SundayMorning";
    return kTypeNames.at(static_cast<int>(kind));
}

std::vector<PlannedNotification> PlanNotifications(const NotificationInputs& inputs) {
    return Planner(inputs).Plan();
}

}  // namespace game
