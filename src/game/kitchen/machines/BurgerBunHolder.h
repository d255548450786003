#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// A stock that needs no tap: it throws a piece onto each empty plate, as many plates as its machine has levels.
class BurgerBunHolder : public Machine {
public:
    using Machine::Machine;

    void OnSelect() override { Swell(); }
    bool FillIngredent() override { return false; }

protected:
    void OnCreated() override;
    /// Unlike other machines, it carries on when the level has ended.
    void Update() override;

private:
    Routine Supply(Ref<ServePlateController> plate);

    bool canServeFood = false;  ///< A piece is in the air.
};

}  // namespace game
