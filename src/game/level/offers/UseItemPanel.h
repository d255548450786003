#pragma once

#include "game/level/offers/ContinueItem.h"
#include "game/widgets/Panel.h"

namespace game {

/// The plain continue offer: use an item that the player owns, or close and lose the level.
class UseItemPanel : public Panel {
public:
    explicit UseItemPanel(int itemId) : Panel(UIType::UseItemPanel), item(itemId) {}

    void OnClickUseItem();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

protected:
    void Build() override;
    void OnOpened() override { Time::SetScale(0); }

private:
    const ContinueItem item;
};

}  // namespace game
