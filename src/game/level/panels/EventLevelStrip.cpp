/*
 * Draws one block of five levels as a row of stops, each with a picture chosen from the stored
 * level state. The states are read once, while the strip is built, so a change to them must be
 * stored beforehand.
 */
#include "game/level/panels/EventLevelStrip.h"

#include "game/data/EventDataController.h"
#include "game/widgets/Widgets.h"

namespace game {

void AddEventLevelStrip(Node& column, const LevelData& level) {
    constexpr int kStops = 5;
    constexpr int kMiddle = kStops / 2;
    constexpr float kStep = 170;
    EventDataController& store = *EventDataController::instance;
    Node& strip = ui::AddBox(column, {kStops * kStep, 250}, "LevelStrip");
    Node& road = strip.AddChild("Road").SetPosition(Vec2{0, -25});
    road.Add<Image>("level/results/stop_road");
    // Integer division finds the first level of the block: level 7 gives 6 / 5 * 5 + 1 = 6, so the
    // stops are 6 to 10, while level 5 still gives 1.
    const int first = (level.id - 1) / kStops * kStops + 1;
    for (int i = 0; i < kStops; ++i) {
        const bool isWon = store.GetLevelState(level.chapter, first + i) > 0;
        const bool isNext = !isWon && store.GetNextLevel(level.chapter) == first + i;
        // Offsets run from -340 to 340, with the middle stop at 0.
        Node& stop = road.AddChild("Stop").SetPosition(Vec2{static_cast<float>(i - kMiddle) * kStep, 0});
        stop.Add<Image>(isWon    ? "level/results/stop_won"
                        : isNext ? "level/results/stop_next"
                                 : "level/results/stop_locked");
        if (isNext) ui::Pulse(stop.AddChild("Focus").Add<Image>("level/results/stop_focus").GetNode());
        ui::AddLabel(stop, first + i, ui::Outlined(54));
        if (isWon) ui::AddIcon(stop, "icons/tick", 64).GetNode().SetName("Tick").SetPosition(Vec2{44, -44});
    }
    ui::PopInChildren(road, 0.2f);
}

}  // namespace game
