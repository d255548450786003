#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// One tap of a drinks fountain. It pours a glass by itself, and starts on the next when that has been served. The
/// player taps the fountain as a whole, its `MultiWaterMachine`.
class WaterMachine : public Machine {
public:
    using Machine::Machine;

    bool FillIngredent() override { return BeginWork(); }
    bool ServeFood() override;

protected:
    void OnCreated() override;
    void WhileStandby() override { FillIngredent(); }
    void OnWorkDone() override;
    void WhileCompleted() override;
};

}  // namespace game
