/*
 * Adds a row of buttons to the HUD with which testers change event points, play a reward's flight,
 * hide the interface or run a purchase. The actions take no arguments and reach the menu through
 * its singleton, so they need the menu scene.
 */
#include "game/menu/TesterTools.h"

#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/shop/IAPSilentProcesser.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kPassPoints = "ep_CountLevelPlay";
constexpr const char* kHeartPoints = "ch_CountLevelPlay";

void BTN_AN_Test_Data() {
    ++DataController::Instance().gameData.testDATA;
}

void BTN_TAT_UI() {
    // The parent is the canvas that holds the whole HUD, so this row disappears with it and cannot
    // bring it back.
    MainMenuController::instance->hud->GetNode().Parent()->SetAlpha(0).SetTakesTaps(false);
}

void BTN_Add_EventPass5() {
    // Adds to the stored count, so 12 becomes 17; nothing here redraws a panel that shows it.
    Prefs().SetInt(kPassPoints, Prefs().GetInt(kPassPoints) + 5);
}

void BTN_Add_CollectHeart() {
    Prefs().SetInt(kHeartPoints, Prefs().GetInt(kHeartPoints) + 6);
}

void BTN_Add_CollectHeart2() {
    const MainMenuController& menu = MainMenuController::Instance();
    const Node* first = menu.activeRestaurantCollection->GetRestaurantById(1);
    // The flight needs both ends, but the points are cleared even if it is left out.
    if (first && menu.hud->collectHeartIcon) {
        MainMenuController::IncreaseEv(first->WorldPosition(), 3, "icons/heart", *menu.hud->collectHeartIcon);
    }
    Prefs().SetInt(kHeartPoints, 0);
}

void GrantPreOrder() {
    IAPSilentProcesser::ProcessPurchase(PreOrderGiftController::PackId());
}

}  // namespace

void AddTesterTools(MenuHud& hud) {
    constexpr std::pair<const char*, void (*)()> kTools[] = {
        {"Data +1", BTN_AN_Test_Data},       {"Hide UI", BTN_TAT_UI},
        {"Pass +5", BTN_Add_EventPass5},     {"Hearts +6", BTN_Add_CollectHeart},
        {"Hearts 0", BTN_Add_CollectHeart2}, {"Pre-order", GrantPreOrder},
    };
    // The offset of 136 puts the row just below the top bar, which takes 128.
    Node& row = ui::AddRow(hud.GetNode(), 8).SetName("TesterTools").Dock(anchor::kTop, {0, -136});
    for (const auto& [label, action] : kTools) {
        ui::AddButton(row, label, label, action, {.hue = ui::Hue::Violet, .size = {210, ui::kLeastTapSize}});
    }
}

}  // namespace game
