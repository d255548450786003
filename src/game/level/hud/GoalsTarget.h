#pragma once

#include "game/Prelude.h"
#include "game/config/LevelData.h"

namespace game {

/// The opening of a level: it holds the back key while the goal is shown, then announces the start and goes.
class GoalsTarget : public Component {
public:
    /// Shows the objective and the condition for a moment. It takes no taps, so that cooking can begin meanwhile.
    static void ShowBanner(Node& canvas, const LevelData& levelData);

protected:
    void OnStarted() override { StartRoutine(CanBackBasePanel()); }

private:
    Routine CanBackBasePanel();
};

}  // namespace game
