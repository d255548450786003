#pragma once

#include "game/widgets/Widgets.h"

namespace game {

/// Sells one booster for rubies, three at a time. The first three may be free.
class ShopItemBtnController final : public Component {
public:
    ShopItemBtnController(int itemId, bool canClaimFree) : itemId(itemId), canClaimFree(canClaimFree) {}

    static void AddTo(Node& grid, int itemId, bool canClaimFree);

    void OnClickBuy();
    void OnClickInfo() const;

private:
    void OnEnabled() override;
    bool IsFree() const;
    void ShowPrice();
    void ShowQuantity();
    void ShowTutorialIfDue();
    void PlayPress();
    void OnPropArrived();

    int itemId;
    bool canClaimFree;
    /// Bought, but not yet counted on the tile.
    int propsInFlight = 0;
    Ref<Image> itemIcon;
    Ref<Node> lock;
    Ref<Text> itemCount;
    Ref<ui::PushButton> buyBtn;
};

}  // namespace game
