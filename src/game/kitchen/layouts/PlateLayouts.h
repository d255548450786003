#pragma once

#include "game/kitchen/layouts/StationLayout.h"

namespace game {

/// Sets out as many plates as the player has, on their board.
class PlateLevelController : public StationLayout {
public:
    using StationLayout::StationLayout;

    /// How many plates belong out for a machine id. The id 1000 is no machine's: it follows the level of machine 120.
    static int PlatesFor(int machineId);

protected:
    int StartOrder() const override { return kShowPlates; }
    void OnCreated() override;
};

/// Keeps a row of three plates centred while the player has only one or two of them.
class AlignPlatePosition : public StationLayout {
public:
    using StationLayout::StationLayout;

protected:
    int StartOrder() const override { return kPlacePlates; }
    void OnCreated() override;
};

}  // namespace game
