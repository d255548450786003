/*
 * Wraps the step flow of StepTutorial in analytics: OnBegun reports just before the first hint,
 * OnCompleted just before the level starts.
 */
#include "game/tutorials/FirstPlayTutorial.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/level/LevelContext.h"

namespace game {

void FirstPlayTutorial::OnBegun() {
    FirebaseTrackings::LogEvent("tutorial_begin");
    ORVController::FunnelLog("Level 1&2", 3, "Tut_food_begin");
    // The stored mark limits the two properties to the first begin.
    if (Prefs().GetInt(kChapterMarkKey) != 0) return;
    ORVController::SetProperty("Level", "1_1_0");
    ORVController::SetProperty("Chapter", "0");
    Prefs().SetInt(kChapterMarkKey, 1);
}

void FirstPlayTutorial::OnCompleted() {
    ORVController::FunnelLog("Level 1&2", 4, "Tut_food_complete");
}

}  // namespace game
