#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Celebrates a full piggy bank: the pig jumps in, swallows its last rubies and flies to its button. It takes no taps.
class FullPiggyBankPanelController final : public Panel {
public:
    /// `piggyIcon` is in the world. `callback` runs once the pig is there.
    FullPiggyBankPanelController(Vec3 piggyIcon, Action callback)
        : Panel(UIType::PiggybankPanel), piggyIcon(piggyIcon), callback(std::move(callback)) {}

    bool IsBusy() const override { return true; }

private:
    void OnOpened() override { StartRoutine(Play()); }
    Routine Play();

    Vec3 piggyIcon;
    Action callback;
};

}  // namespace game
