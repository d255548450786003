#pragma once

#include "game/tutorials/StepTutorial.h"

namespace game {

/// The guided start of level 1-1, which is also where the new-player funnel is measured.
class FirstPlayTutorial : public StepTutorial {
public:
    using StepTutorial::StepTutorial;

protected:
    void OnBegun() override;
    void OnCompleted() override;
};

}  // namespace game
