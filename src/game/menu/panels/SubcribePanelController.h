#pragma once

#include "engine/ui/Button.h"
#include "game/widgets/Panel.h"

namespace game {

/// The terms of a subscription, with links to its page, which the player must first agree to see, and to the privacy
/// page.
class SubcribePanelController final : public Panel {
public:
    static void Spawn() { OpenPanel<SubcribePanelController>("TermsPanel"); }

    /// It has no kind of its own, and borrows that of the other small notice so that the back key closes it.
    SubcribePanelController() : Panel(UIType::ItemMessagePanel) {}

    void OnClickConfirm(bool state) { openLinkBtn->SetInteractable(state); }
    static void OnClickSubcribeLink();

private:
    void Build() override;

    Ref<Button> openLinkBtn;
};

}  // namespace game
