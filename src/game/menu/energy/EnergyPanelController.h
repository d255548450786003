#pragma once

namespace game {

// TODO(unbuilt): the panel that sells energy.
class EnergyPanelController {
public:
    static void Spawn() {}
};

}  // namespace game
