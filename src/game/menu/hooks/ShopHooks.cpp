#include "game/menu/hooks/ShopHooks.h"

#include "game/menu/MainMenuController.h"

namespace game {

void ShopHooks::Install(MenuHud& /*hud*/) {
    // TODO(unbuilt): the shop, the packs' icons and the piggy bank.
}

void ShopHooks::OpenShop() {
    // TODO(unbuilt)
}

void ShopHooks::OpenGoldShop() {
    // TODO(unbuilt)
}

void ShopHooks::OpenRubyShop() {
    // TODO(unbuilt): ShopController::OpenShopPanel(3), or GamePlayBuyRuby without MainMenuController::instance.
}

void ShopHooks::OpenBoosterShop(Action /*onShopClose*/) {
    // TODO(unbuilt)
}

void ShopHooks::CloseShop() {
    // TODO(unbuilt)
}

bool ShopHooks::OpenSalePackIfDue() {
    return false;  // TODO(unbuilt): PacksLogicController::CanOpenPackPanel and CheckAndOpenPackPanel.
}

bool ShopHooks::OpenFullPiggyIfDue() {
    return false;  // TODO(unbuilt): PiggyBankBtnController::CanShowFullPiggyPanel and ShowFullPiggyPanel.
}

bool ShopHooks::OpenStarterPackIfNew() {
    return false;  // TODO(unbuilt): while "starter_pack" is 0, open the pack and stamp the key.
}

ChainResult ShopHooks::HolidayPack(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt): the first holiday that applies; set menu.isOpenEventPanel.
}

void ShopHooks::OpenPreOrderGift() {
    // TODO(unbuilt)
}

}  // namespace game
