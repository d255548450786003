#pragma once

#include "game/level/offers/ContinueItem.h"
#include "game/widgets/Panel.h"

namespace game {

/// The one-time gift of three of a continue item. Claiming it is the only way out.
class FreeItemPanel : public Panel {
public:
    explicit FreeItemPanel(int itemId) : item(itemId) {}

    void OnClickClaimFreeItem();

protected:
    void Build() override;

private:
    const ContinueItem item;
};

}  // namespace game
