/*
 * Links the menu to the shop and its offers. Install creates the offer controllers, and the later
 * calls reach them through their classes. The functions that return a result first find out
 * whether an offer is due, so the caller can move on to the next one if nothing opened.
 */
#include "game/menu/hooks/ShopHooks.h"

#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/ShopController.h"
#include "game/shop/WelcomeBackController.h"
#include "game/shop/holidays/HolidayPackController.h"
#include "game/shop/noads/NoAdsBtnController.h"
#include "game/shop/packs/PacksLogicController.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "game/shop/packs/StarterPackController.h"
#include "game/shop/piggy/PiggyBankBtnController.h"

namespace game {

void ShopHooks::Install(MenuHud& hud) {
    // The controllers live on a node of their own under the scene root, while the HUD's docks are
    // passed in for their icons.
    Node& offers = hud.GetNode().SceneRoot().AddChild("Offers");
    Node& side = hud.offerDock->Content();
    offers.Add<StarterPackController>(side);
    offers.Add<PacksLogicController>(side);
    // One controller for each holiday, all sharing the same dock.
    for (const Holiday& holiday : Holiday::All()) offers.Add<HolidayPackController>(holiday, side);
    offers.Add<NoAdsBtnController>(side);
    offers.Add<PiggyBankBtnController>(*hud.shopDock);
    offers.Add<WelcomeBackController>();
}

void ShopHooks::OpenShop() {
    ShopController::OpenShopPanel(ShopController::kPackagesTab);
}

void ShopHooks::OpenGoldShop() {
    // Gold is not sold, but rubies make up for what an upgrade lacks.
    OpenRubyShop();
}

void ShopHooks::OpenRubyShop() {
    // With no main menu the player is inside a level.
    if (!MainMenuController::instance) return GamePlayBuyRuby::Spawn();
    ShopController::OpenShopPanel(ShopController::kRubiesTab);
}

void ShopHooks::OpenBoosterShop(Action onShopClose) {
    // The callback is set on the shop that the call returns, and replaces whatever it held, even
    // when the new one is empty.
    ShopController::OpenShopPanel(ShopController::kBoostersTab).onShopClose = std::move(onShopClose);
}

void ShopHooks::CloseShop() {
    // Does nothing when there is no shop.
    if (ShopController* shop = UIController::UIShop()) shop->OnHide();
}

void ShopHooks::OpenOfferOnEntry() {
    PacksLogicController::Instance().CheckAndOpenPackPanel();
}

bool ShopHooks::OpenSalePackIfDue() {
    // Asked separately, because the caller needs to know whether a panel opens. OpenOfferOnEntry
    // makes the same call without needing an answer.
    if (!PacksLogicController::CanOpenPackPanel()) return false;
    PacksLogicController::Instance().CheckAndOpenPackPanel();
    return true;
}

bool ShopHooks::OpenFullPiggyIfDue() {
    if (!PiggyBankBtnController::CanShowFullPiggyPanel()) return false;
    PiggyBankBtnController::Instance().ShowFullPiggyPanel();
    return true;
}

bool ShopHooks::OpenStarterPackIfNew() {
    return StarterPackController::StartOffer();
}

ChainResult ShopHooks::HolidayPack(MainMenuController& menu) {
    if (!HolidayPackController::IntroduceFirstDue()) return ChainResult::Passed;
    // Set only when a pack was really introduced; otherwise the flag keeps its value.
    menu.isOpenEventPanel = true;
    return ChainResult::Ended;
}

void ShopHooks::OpenPreOrderGift() {
    OpenPanel<PreOrderGiftController>("PreOrderPanel");
}

}  // namespace game
