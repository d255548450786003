#pragma once

#include "engine/text/Text.h"
#include "game/shop/Packs.h"
#include "game/widgets/Panel.h"

namespace game {

/// The starter pack's panel, in the look of the current phase. The first time it closes, the piggy bank is introduced.
class StarterPackPanelController final : public Panel {
public:
    StarterPackPanelController() : Panel(UIType::StarterPackPanel) {}

    void OnHide() override { OnClickClosePanel(); }
    void OnClickClosePanel();
    void OnClickBuy();

private:
    void Build() override;
    void Update() override;

    Pack pack;
    double deadline = 0;
    Ref<Text> countDownText;
};

}  // namespace game
