/*
 * Runs the timetable of the two events from stamps kept in the preferences. The first ShowButtons
 * stamps the player's start, from which each event's opening is counted; IntroduceNewEvents then
 * stamps the event itself, which starts its three days. Buttons, introductions and a return from
 * an event level all lead to OpenLevels, which makes each event's panel once and refills it after
 * that.
 */
#include "game/menu/levels/EventRestaurants.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/events/EventWidgets.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/levels/EventLevelSelectorController.h"
#include "game/menu/levels/EventRewardIntroController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* FIRSRT_RUN_TIMESTAMP_HASH = "first_run_timestamp";
constexpr double kDay = 86400;
constexpr double kOpenSeconds = 3 * kDay;
constexpr float kReopenDelay = 0.25f;

struct Event {
    int chapter;
    const char* stampKey;
    /// From the player's first visit to the menu.
    double opensAfter;
    const char* analyticsName;
    const char* listName;

    bool HasBegun() const {
        return DataController::UtcStamp() - Prefs().GetFloat(FIRSRT_RUN_TIMESTAMP_HASH) > opensAfter;
    }

    // An event not yet introduced has its full three days. One stamped a day ago has 259200 -
    // 86400 = 172800 seconds left, and one that is over gives zero or less.
    double SecondsLeft() const {
        if (!Prefs().HasKey(stampKey)) return kOpenSeconds;
        return kOpenSeconds - (DataController::UtcStamp() - Prefs().GetFloat(stampKey));
    }

    // The number of levels doubles as the id of the last one, so winning that level finishes the
    // event.
    bool IsFinished() const {
        GameStore& store = GameStore::For(chapter);
        return store.GetLevelState(chapter, store.GetTotalLevelsPerRestaurant(chapter)) > 0;
    }
};

// Keep these in chapter order without gaps: EventOf finds an entry by its distance from
// kFirstEventChapter, and the panels in eventLevelSelectorControllers are found the same way. A
// chapter outside the range makes `at` throw.
constexpr std::array<Event, 2> kEvents{{
    {51, EventDataController::EVENT_TIME_STAMP, 3 * kDay, "event_bbq", "EventLevelSelector"},
    {52, EventDataController::EVENT_TIME_STAMP_2, 7 * kDay, "event_italy", "EventLevelSelector2"},
}};

const Event& EventOf(int chapter) {
    return kEvents.at(chapter - kFirstEventChapter);
}

void StampNow(const char* key) {
    Prefs().SetFloat(key, static_cast<float>(DataController::UtcStamp()));
}

}  // namespace

void EventRestaurants::OnStarted() {
    const auto& played = LevelDataController::Instance().currentLevel;
    if (EventDataController::Instance().currentChapter > 0 && played && played->IsEvent()) {
        // The chapter is copied now, since currentLevel may change during the delay.
        After(this, kReopenDelay,
              [this, chapter = played->chapter] { OpenInTurn(*this, [this, chapter] { OpenLevels(chapter); }); });
    }
}

void EventRestaurants::ShowButtons() {
    if (!Prefs().HasKey(FIRSRT_RUN_TIMESTAMP_HASH)) StampNow(FIRSRT_RUN_TIMESTAMP_HASH);
    for (const Event& event : kEvents) {
        if (!event.HasBegun() || event.SecondsLeft() <= 0 || event.IsFinished()) continue;
        const int chapter = event.chapter;
        const ui::Labelled button =
            AddButton(dock, fmt::format("EventRestaurant{}", chapter), BuildingSprite(chapter),
                      [chapter] { MainMenuController::instance->OnClickOpenEventLevelPanel(chapter); });
        // The time left goes on while the menu shows, and the button goes once the event is over.
        EachSecond(button.node, [&slot = button.node, &event, &caption = button.text] {
            if (event.SecondsLeft() <= 0) return slot.Destroy();
            caption.SetText(TimeLeft(event.chapter));
        });
    }
}

ui::Labelled EventRestaurants::AddButton(Node& dock, std::string name, std::string_view sprite, Action onClick) {
    // The time is wider than the button, so the button stands in a slot as wide as the time, which keeps the
    // captions of its neighbours clear of it.
    constexpr float kButtonSize = 116;
    constexpr Vec2 kCaption{240, 48};
    Node& slot = ui::AddBox(dock, {kCaption.x, kButtonSize}, name + "Slot");
    Node& button = ui::AddIconButton(slot, std::move(name), sprite, {}, std::move(onClick), kButtonSize).GetNode();
    Text& caption = *button.GetInChildren<Text>();
    caption.GetNode().SetSize(kCaption);
    return {slot, caption};
}

bool EventRestaurants::IntroduceNewEvents() {
    bool opened = false;
    for (const Event& event : kEvents) {
        if (!event.HasBegun() || Prefs().HasKey(event.stampKey)) continue;
        // This stamp both starts the countdown and marks the event as introduced, so a later call
        // passes it over. A player who comes back after eight days gets both introductions, and
        // both countdowns start together.
        StampNow(event.stampKey);
        // When both begin together, the second comes once the first is closed.
        OpenInTurn(*this, [chapter = event.chapter] {
            EventRewardIntroController::Spawn(chapter, *EventLevelSelectorController::BlockReward(0));
        });
        opened = true;
    }
    return opened;
}

void EventRestaurants::OpenLevels(int chapter) {
    auto& list = eventLevelSelectorControllers.at(chapter - kFirstEventChapter);
    // The panel hides on closing, so the same one is opened again.
    if (!list) list = AddPanel<EventLevelSelectorController>(GetNode(), EventOf(chapter).listName, chapter);
    list->Init();
}

std::string EventRestaurants::TimeLeft(int chapter) {
    return TimeLeftText(EventOf(chapter).SecondsLeft());
}

std::string EventRestaurants::TimeLeftText(double seconds) {
    constexpr double kMinute = 60;
    // A clock set back can make the time left exceed the whole event, so it is capped at three
    // days.
    const double left = std::min(seconds, kOpenSeconds);
    // Without seconds, the time is rounded up, so that an event still open never reads as over.
    const auto minutes = static_cast<long>(std::ceil(std::max(left, 0.) / kMinute));
    // The rounded minutes choose the format: 86399 seconds round up to 1440 minutes, a full day,
    // and are raised to kDay to match. 61 seconds become 0 hours and 2 minutes.
    if (minutes * kMinute >= kDay) return ui::FormatTimeLeft(std::max(left, kDay));
    return ui::FormatUnits({{ui::TimeUnit::kHours, minutes / 60}, {ui::TimeUnit::kMinutes, minutes % 60}});
}

double EventRestaurants::LongestSeconds() {
    return kOpenSeconds;
}

void EventRestaurants::LogAction(int chapter, const std::string& action) {
    FirebaseTrackings::LogEventMini(EventOf(chapter).analyticsName, action);
}

}  // namespace game
