#include "game/level/offers/OfferLayout.h"

#include "game/data/DataController.h"

namespace game {

void AddItemShowcase(Node& column, int itemId, int quantity) {
    const ItemLook look(itemId);
    Node& picture = ui::AddShowcase(column, look.Icon(), 230).GetNode();
    ui::Pin(ui::AddLabel(picture, look.AmountText(quantity), ui::kTitle).GetNode(), anchor::kBottomRight, {10, 24});
}

void AddRubyCounter(Node& body, Action onPlus) {
    ui::Counter& counter = ui::AddCounter(body, "Rubies", "icons/ruby", std::move(onPlus));
    // Below the panel, over the floor: at the top it would cover the orders of the guests who wait.
    ui::Pin(counter.GetNode(), anchor::kBottom, {0, 90});
    counter.SetValue(DataController::instance->Ruby());
    DataController::instance->onDataChange.Connect(counter,
                                                   [&counter] { counter.CountTo(DataController::instance->Ruby()); });
}

}  // namespace game
