/*
 * Asks for confirmation before quitting, and sets the time scale back to 1 on either answer.
 */
#include "game/settings/QuitMenuPanelController.h"

#include "game/widgets/Widgets.h"

namespace game {

void QuitMenuPanelController::Build() {
    ui::AddDialog(Body(), {.title = Loc("exit.title"),
                           .icon = "icons/chef_hat",
                           .message = Loc("exit.note"),
                           .onNo = [this] { OnHide(); },
                           .onYes = [this] { OnClickQuit(); }});
}

void QuitMenuPanelController::OnHide() {
    // Runs as the callback of Close, so the scale isn't touched by this method directly.
    Close([] { Time::SetScale(1); });
}

void QuitMenuPanelController::OnClickQuit() {
    Time::SetScale(1);
    App().RequestQuit();
}

}  // namespace game
