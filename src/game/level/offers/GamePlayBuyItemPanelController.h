#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Sells three of a booster, or three puddings, for rubies during a level. It uses none of them, and leaves the game
/// frozen as it found it.
class GamePlayBuyItemPanelController : public Panel {
public:
    explicit GamePlayBuyItemPanelController(int itemId) : Panel(UIType::BuyItemPanel), itemId(itemId) {}

    static GamePlayBuyItemPanelController& Spawn(int itemId);

    void OnClickBuy();

protected:
    void Build() override;

private:
    const int itemId;
};

}  // namespace game
