/*
 * Adds the tenfold spin's tile to the shop while the spin's window is open, and sends a taken
 * offer through the main menu to the wheel.
 */
#include "game/events/spin/LuckySpinShop.h"

#include "game/events/spin/LuckySpinController.h"
#include "game/events/spin/LuckySpinPanel.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"
#include "game/shop/tiles/Tile.h"

namespace game {

void LuckySpinShop::AddTo(Node& grid) {
    // The menu must exist because OnSpinIAP reaches the wheel through its instance.
    if (!MainMenuController::instance || !LuckySpinController::IsWindowOpen()) return;
    const Tile tile = AddTile(grid, "LuckySpinShop", "ui/card_gold");
    ui::Spin(ui::AddIcon(tile.picture, LuckySpinController::kIcon, 190).GetNode());
    ui::AddLabel(tile.column, Loc("spin.title"), ui::Plain(36), {250, 110});
    ui::AddButton(tile.column, "SpinTenfold", Loc("spin.tenfold"), OnSpinIAP,
                  {.hue = ui::Hue::Violet, .size = kTileButtonSize});
}

void LuckySpinShop::OnSpinIAP() {
    TakeOffer(LuckySpinPanel::kOfferId, [] { MainMenuController::instance->OnSpinIAP(); });
}

}  // namespace game
