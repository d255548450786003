#pragma once

#include "game/Prelude.h"

namespace game {

// TODO(unbuilt): only what the kitchen reports.
class GameController : public Component {
public:
    void OnFoodBurned(int) {}
    void OnPlayerThrowFood(int) {}
    void SendMessageBurnedViolate(Vec3) {}

    bool isPlaying = false;
};

}  // namespace game
