/*
 * Asks for the Christmas look once, at start, so a node already shown keeps its picture when the
 * season turns.
 */
#include "game/events/christmas/NpcCalendarController.h"

#include "engine/render/Image.h"
#include "game/events/christmas/ChristmasCalendarDataController.h"

namespace game {

void NpcCalendarController::OnStarted() {
    if (!noelSprite.empty() && ChristmasCalendarDataController::IsSkinWorn())
        GetNode().Get<Image>()->SetSprite(noelSprite);
}

}  // namespace game
