#include "playtest/Progress.h"

#include <cstdio>

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "playtest/Failure.h"

namespace playtest {

LevelName ParseLevelName(const std::string& text) {
    LevelName level;
    if (std::sscanf(text.c_str(), "%d-%d", &level.chapter, &level.id) != 2) Fail("expected a level such as 3-12");
    return level;
}

// TODO(unbuilt): the upgrades and the tutorials of that point.
void AdvanceSaveTo(LevelName next) {
    auto& data = game::DataController::Instance();
    for (int chapter = 1; chapter <= next.chapter; ++chapter) {
        const int last = chapter < next.chapter ? data.GetTotalLevelsPerRestaurant(chapter) : next.id - 1;
        for (int id = 1; id <= last; ++id) {
            for (int state = 1; state <= 3 && !data.IsKeyGranted(chapter, id); ++state)
                data.SetLevelState(chapter, id, state);
        }
        if (chapter < next.chapter) data.SetRestaurantRewarded(chapter);
    }
}

}  // namespace playtest
