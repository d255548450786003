#pragma once

#include "game/shop/Packs.h"
#include "game/widgets/Panel.h"

namespace game {

/// The gift for players who ordered the game before it came out. It is offered after level 1-2 until it is claimed.
class PreOrderGiftController final : public Panel {
public:
    /// The preference that is 1 while the gift waits.
    static constexpr const char* kWaitingKey = "PRE_ORDER_PACK";

    PreOrderGiftController() : Panel(UIType::PreOrderPanel) {}

    static std::string PackId() { return ProductId("preorder"); }
    /// The preferences that mark the gift as waiting or claimed.
    static std::vector<std::string> ClaimMarkKeys() { return {PackId(), kWaitingKey}; }

    /// For an open panel: numbers its claimed key, and shows the gift as claimed or not.
    void Init(int index, bool hasBought);
    void OnHide() override;
    void BTN_ClaimPreOrder();
    void OnClickBuy();

private:
    void Build() override;

    Pack pack;
    int packIndex = 0;
    Ref<Node> blur;
};

}  // namespace game
