#pragma once

#include "game/events/pass/Pass.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The offer that unlocks the gold side of a pass. Over the track it stays off the panel stack, and the track passes
/// the back key on; opened from the shop it stands in for the track, and returns to the shop's rubies.
class GoldPassPanelController final : public Panel {
public:
    static void OpenFromShop(const Pass& pass);

    GoldPassPanelController(const Pass& pass, bool isOpenInShop)
        : Panel(isOpenInShop ? pass.panelType : UIType::none), pass(pass) {}

    void OnClickBuy();

private:
    void Build() override;

    const Pass& pass;
};

}  // namespace game
