/*
 * Stores the win, shows it on the strip and returns to the menu on Continue or the back key.
 */
#include "game/level/panels/EventWinPanelController.h"

#include "game/data/EventDataController.h"
#include "game/level/GameController.h"
#include "game/level/panels/EventLevelStrip.h"
#include "game/widgets/Widgets.h"

namespace game {

void EventWinPanelController::Build() {
    const LevelData& level = CurrentGame().levelData;
    // Must precede the strip, which reads the stored state: set later, the level just won would
    // not appear as won.
    EventDataController::instance->SetLevelState(level.chapter, level.id, 1);

    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("win.title"), .size = {1020, 0}, .spacing = 0});
    ui::AddShowcase(frame.Content(), "icons/trophy", 190);
    AddEventLevelStrip(frame.Content(), level);
    ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinues(); });
    ui::ThrowConfetti();
}

void EventWinPanelController::OnClickContinues() {
    if (Commit()) GoToMenu();
}

}  // namespace game
