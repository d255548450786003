#pragma once

#include <array>

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

/// The round clock over a machine. It fills green while the food cooks, then amber while it waits, and turns red and
/// trembles when it is about to burn.
class MachineClockController : public Component {
public:
    enum Face { kHidden = -1, kCooking, kWaiting, kWarning };

    static MachineClockController& Spawn(Node& parent, Vec2 spawnPos);

    void SetFillAmount(float fillAmount, bool isCooking);
    void HideClock();
    void Dispose() { GetNode().Destroy(); }

    Face currentActiveClock = kHidden;

private:
    void ShowClock(Face face);

    std::array<Ref<Node>, 3> clocks;
    std::array<Ref<Image>, 3> clockFillLayers;
};

}  // namespace game
