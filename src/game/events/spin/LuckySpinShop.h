#pragma once

#include "game/Prelude.h"

namespace game {

/// The shop's entry for the tenfold spin.
class LuckySpinShop {
public:
    /// Adds the tile if the spin's window is open, whether or not the spin was introduced.
    static void AddTo(Node& grid);
    /// Takes the offer: the menu leaves the shop and spins the wheel.
    static void OnSpinIAP();
};

}  // namespace game
