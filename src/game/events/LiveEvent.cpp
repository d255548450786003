/*
 * Reads and writes a player's progress in an event through the preference keys that the event
 * names, so the struct itself holds no progress.
 */
#include "game/events/LiveEvent.h"

#include "game/data/DataController.h"
#include "game/events/Calendar.h"

namespace game {

bool LiveEvent::IsShown() const {
    return Prefs().GetInt(shownKey) == 1;
}

bool LiveEvent::IsDone() const {
    return Prefs().GetInt(doneKey) == 1;
}

int LiveEvent::Points() const {
    return Prefs().GetInt(pointsKey);
}

double LiveEvent::SecondsLeft() const {
    // Zero or negative once the end has passed.
    return Prefs().GetFloat(endTimeKey) - DataController::LocalStamp();
}

void LiveEvent::EndAfter(double stamp, int days) const {
    Prefs().SetFloat(endTimeKey, static_cast<float>(stamp + days * kSecondsPerDay));
}

}  // namespace game
