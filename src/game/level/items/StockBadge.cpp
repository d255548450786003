/*
 * Keeps a small count in step with the player's stock by comparing it in Update and redrawing on a
 * change.
 */
#include "game/level/items/StockBadge.h"

#include "game/data/DataController.h"
#include "game/widgets/Widgets.h"

namespace game {

StockBadge& StockBadge::AddTo(Node& parent, int itemId, bool canBuy) {
    constexpr float kSize = 58;
    // The node starts inactive because enabling the badge runs Update, which needs the image and
    // the label; it is switched on once both exist.
    Node& node = ui::Pin(parent.AddChild("Stock", false).SetSize({kSize, kSize}), anchor::kBottomRight, {-16, 18});
    node.Add<Image>();
    auto& badge = node.Add<StockBadge>(itemId, canBuy);
    badge.itemCount = ui::AddLabel(node, "", ui::kCaption, {kSize - 10, kSize});
    badge.itemCount->GetNode().SetPosition(Vec2{0, 3});
    node.SetActive(true);
    return badge;
}

void StockBadge::Update() {
    const int quantity = DataController::instance->GetItemQuantity(itemId);
    // Since shown starts at -1, a stock of zero is drawn the first time too.
    if (std::exchange(shown, quantity) == quantity) return;
    const bool offersMore = canBuy && quantity <= 0;
    GetNode().Get<Image>()->SetSprite(ui::SpriteOf("round", offersMore ? ui::Hue::Green : ui::Hue::Red));
    itemCount->SetText(offersMore ? "+" : std::to_string(quantity));
}

}  // namespace game
