#pragma once

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

/// The pudding button. A pudding refills and freezes every customer's patience and stops the level's clock for a
/// while. That while is real time: it runs on when the level is paused.
class PuddingItemController : public Component {
public:
    static constexpr float itemDurationEffect = 10;

    /// Uses a pudding, or offers some for sale.
    void OnClickPudding();

protected:
    void OnCreated() override;

private:
    void OnReturnFromBuyPanel();
    Routine UsePudding();

    bool canInteract = true;
    Ref<Node> stock;
    Ref<Image> timeRing;
};

}  // namespace game
