/*
 * Replaces the body of the ordinary lose panel with the level strip, and keeps its buttons and
 * their click handling, supplying its own answers for the scene and the ad.
 */
#include "game/level/panels/EventLosePanel.h"

#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/level/GameController.h"
#include "game/level/panels/EventLevelStrip.h"
#include "game/widgets/Widgets.h"

namespace game {

void EventLosePanel::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("lose.title"), .size = {1020, 0}, .ribbon = ui::Hue::Blue});
    AddEventLevelStrip(frame.Content(), CurrentGame().levelData);
    AddButtons(frame.Footer(), "lose.menu", "icons/home");
}

std::string EventLosePanel::ReplayScene() const {
    const EventDataController& store = *EventDataController::instance;
    // The scene comes from the event's current chapter, not from the name of the running scene.
    return store.GetGamePlayScene(store.currentChapter);
}

bool EventLosePanel::WantsAdBeforeReplay() const {
    return DataController::instance->RemoveAds() == 0;
}

}  // namespace game
