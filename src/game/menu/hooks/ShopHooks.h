#pragma once

#include "game/menu/PopupChain.h"

namespace game {

class MenuHud;

/// Where the menu hands over to the shop, the packs and the piggy bank.
struct ShopHooks {
    /// Adds the shop to the scene, and the offers' icons to the HUD's docks, while the scene is built.
    static void Install(MenuHud& hud);

    static void OpenShop();
    static void OpenGoldShop();
    /// Inside a level this is the in-level ruby offer.
    static void OpenRubyShop();
    /// `onShopClose` may be empty.
    static void OpenBoosterShop(Action onShopClose);
    static void CloseShop();

    /// On a first visit of the run: the starter pack or the sale pack, if either is due.
    static void OpenOfferOnEntry();

    // Each of these opens its panel if that is due, and says whether it did.
    static bool OpenSalePackIfDue();
    static bool OpenFullPiggyIfDue();
    static bool OpenStarterPackIfNew();

    // Steps of the pop-up chain
    static ChainResult HolidayPack(MainMenuController& menu);
    static void OpenPreOrderGift();
};

}  // namespace game
