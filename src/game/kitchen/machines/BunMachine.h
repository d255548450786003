#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// A stock of something that needs no cooking. A tap puts one on the first free plate.
class BunMachine : public Machine {
public:
    using Machine::Machine;

    void OnSelect() override;
    bool FillIngredent() override { return false; }
    bool ServeFood() override { return StoreOnFirstPlate(plates, foodId); }

protected:
    void OnCreated() override;

private:
    void OnSelectUp() { Tint({}); }
    void Tint(Color color);
};

}  // namespace game
