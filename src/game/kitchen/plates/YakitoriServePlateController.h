#pragma once

#include "game/kitchen/plates/RowPlate.h"

namespace game {

/// A row of skewers, served one at a time. It asks for a new batch only when it is bare.
class YakitoriServePlateController : public RowPlate {
public:
    using RowPlate::RowPlate;

    bool CanStoreFood() const override { return Pieces() == 0; }
    void ServeFood() override;

protected:
    void OnCreated() override;
    bool AutoServe() override;
    /// Of five anchors, the row takes every other one, about the middle.
    size_t AnchorOf(size_t slot) const override { return 2 * slot + UpgradeData::kTopLevel - slots.size(); }
};

}  // namespace game
