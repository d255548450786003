/*
 * Shows the subscription terms with a consent switch that enables the button to the subscription
 * page, while the privacy button does not depend on it.
 */
#include "game/menu/panels/SubcribePanelController.h"

#include "game/frame/Links.h"
#include "game/widgets/Widgets.h"

namespace game {

void SubcribePanelController::Build() {
    ui::Frame& frame =
        ui::AddDialog(Body(),
                      {.title = Loc("terms.title"), .message = Loc("terms.message"), .onClose = [this] { Close(); }})
            .frame;
    Node& row = ui::AddCardRow(frame.Content());
    ui::AddLabel(row, Loc("terms.confirm"));
    ui::AddSwitch(row, "Confirm", false, [this](bool state) { OnClickConfirm(state); });
    ui::AddButton(frame.Footer(), "Privacy", Loc("terms.privacy"), OpenPrivacyPage, {.hue = ui::Hue::Teal});
    openLinkBtn = ui::AddButton(frame.Footer(), "Details", Loc("terms.details"), OnClickSubcribeLink);
    // The switch starts off, so the Details button must start disabled too. This has to follow the
    // assignment of openLinkBtn, which OnClickConfirm dereferences.
    OnClickConfirm(false);
}

void SubcribePanelController::OnClickSubcribeLink() {
    OpenSubscriptionPage();
}

}  // namespace game
