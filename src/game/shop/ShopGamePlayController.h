#pragma once

#include "game/shop/ShopController.h"

namespace game {

/// The shop inside a level: the same tabs, less what only the menu can pay out. It opens in the place of the small
/// ruby shop, and takes that one's place on the panel stack.
class ShopGamePlayController final : public ShopController {
public:
    ShopGamePlayController() : ShopController(UIType::BuyRubyPanel) {}

    static void OpenShopPanel(int panelIndex) { OpenPanel<ShopGamePlayController>("ShopPanel").ShowTab(panelIndex); }

    bool IsInGame() const override { return true; }
};

}  // namespace game
