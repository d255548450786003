/*
 * Offers an owned item, with the count the player holds, and ends in one of two ways: the item is
 * spent and applied, or the game is told of the cancel.
 */
#include "game/level/offers/UseItemPanel.h"

#include "game/data/DataController.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/offers/OfferLayout.h"

namespace game {

void UseItemPanel::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = item.Reason(), .onClose = [this] { OnClickClose(); }});
    AddItemShowcase(frame.Content(), item.id, DataController::instance->GetItemQuantity(item.id));
    ui::AddLabel(frame.Content(), item.Effect(), ui::kHeading);
    ui::AddButton(frame.Footer(), "Use", Loc("common.use"), [this] { OnClickUseItem(); });
}

void UseItemPanel::OnClickUseItem() {
    if (!Commit()) return;
    SpendItem(item.id, "use_item_panel");
    item.Apply();
    Close();
}

void UseItemPanel::OnClickClose() {
    // Told only when Close succeeds, so a repeated close is not reported as another cancel.
    if (Close()) CurrentGame().OnPlayerCancelItemPanel();
}

}  // namespace game
