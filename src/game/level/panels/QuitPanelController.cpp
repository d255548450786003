/*
 * Fills the quit dialog, whose close action and Stay button share one callback, and sets the time
 * scale to 1 when the panel closes.
 */
#include "game/level/panels/QuitPanelController.h"

#include "game/widgets/Widgets.h"

namespace game {

void QuitPanelController::Build() {
    const Action close = [this] { Close(); };
    ui::Frame& frame =
        ui::AddDialog(
            Body(),
            {.title = Loc("leave.title"), .icon = "icons/chef_hat", .message = Loc("leave.note"), .onClose = close})
            .frame;
    ui::AddButton(frame.Footer(), "Quit", Loc("pause.quit"), [this] { OnClickQuit(); }, {.hue = ui::Hue::Red});
    ui::AddButton(frame.Footer(), "Stay", Loc("leave.stay"), close);
    closed.Connect(this, [] { Time::SetScale(1); });
}

void QuitPanelController::OnClickQuit() {
    // Quitting does not go through Close(), so this path sets the time scale itself.
    Time::SetScale(1);
    App().RequestQuit();
}

}  // namespace game
