/*
 * Asks yes or no, and starts the deletion only on a yes that passes the network check.
 */
#include "game/account/ClearAllDataController.h"

#include "game/account/DatabaseController.h"
#include "game/settings/NoInternetPanel.h"
#include "game/widgets/Widgets.h"

namespace game {

void ClearAllDataController::Build() {
    ui::Frame& frame =
        ui::AddDialog(Body(),
                      {.title = Loc("account.delete"), .icon = "icons/trash", .message = Loc("account.delete_note")})
            .frame;
    // Here it is yes that is the dangerous answer.
    ui::AddButton(frame.Footer(), "Yes", Loc("common.yes"), [this] { OnClickYes(); }, {.hue = ui::Hue::Red});
    ui::AddButton(frame.Footer(), "No", Loc("common.no"), [this] { Close(); });
}

void ClearAllDataController::OnClickYes() {
    // The cloud copy has to go first: `DatabaseController` clears the device only after that
    // removal has succeeded, so the network is needed from the start.
    if (NoInternetPanel::RequireNetwork()) DatabaseController::Instance().DeleteAccount();
}

}  // namespace game
