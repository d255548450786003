#pragma once

#include "game/Prelude.h"

namespace game {

// TODO(unbuilt): the shop inside a level.
class ShopGamePlayController {
public:
    static void OpenShopPanel(int /*panelIndex*/) {}
    /// Adds the cards of the two ruby packs for a player class, 0 to 4, to the row of `GamePlayBuyRuby`.
    static void AddRubyPacks(Node& /*row*/, int /*playerClass*/) {}
};

}  // namespace game
