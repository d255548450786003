/*
 * Shows a pack with its price and tries to buy it on a tap. A purchase that goes through is saved
 * and closes the panel; one that does not leads to the ruby shop.
 */
#include "game/level/offers/GamePlayBuyItemPanelController.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/LevelContext.h"
#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/level/offers/OfferLayout.h"

namespace game {
namespace {

constexpr int kPackSize = 3;

}  // namespace

GamePlayBuyItemPanelController& GamePlayBuyItemPanelController::Spawn(int itemId) {
    return OpenPanel<GamePlayBuyItemPanelController>("BuyItemPanel", itemId);
}

void GamePlayBuyItemPanelController::Build() {
    const ItemLook look(itemId);
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = look.Name(), .onClose = [this] { Close(); }, .ribbon = ui::Hue::Teal});
    AddItemShowcase(frame.Content(), itemId, kPackSize);
    ui::AddLabel(frame.Content(), look.Description());
    const int cost = DataController::instance->GetItemCost(itemId);
    ui::AddPriceButton(frame.Footer(), "Buy", "icons/ruby", cost, [this] { OnClickBuy(); });
    AddRubyCounter(Body(), GamePlayBuyRuby::Spawn);
}

void GamePlayBuyItemPanelController::OnClickBuy() {
    // Commit is not used here, so a failed purchase leaves nothing to undo.
    if (IsBusy()) return;
    DataController& data = *DataController::instance;
    // The panel stays open beneath the ruby shop, and the player can tap Buy again after getting
    // rubies.
    if (!BuyItems(itemId, kPackSize, data.GetItemCost(itemId), "gameplay_buy_item_panel"))
        return GamePlayBuyRuby::Spawn();
    data.SaveData(true);
    AudioController::PlaySfx("sfx/purchase");
    Close();
}

}  // namespace game
