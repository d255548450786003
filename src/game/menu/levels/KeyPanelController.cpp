/*
 * Shows a key count as progress toward the total and, on Continue, closes the dialog and moves the
 * level list to the level that the key focus names.
 */
#include "game/menu/levels/KeyPanelController.h"

#include "game/data/DataController.h"
#include "game/widgets/Widgets.h"

namespace game {

void KeyPanelController::Build() {
    ui::Frame& frame =
        ui::AddDialog(
            Body(), {.title = Loc("levels.key_box"), .icon = "icons/key_box", .message = Loc("levels.key_box_message")})
            .frame;
    ui::AddProgressBar(frame.Content(), {.hue = ui::Hue::Gold, .icon = "icons/key"})
        .SetProgress(totalKeys, totalLevels);
    ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); });
}

void KeyPanelController::OnClickContinue() {
    DataController& data = DataController::Instance();
    // The selection depends on Close() reporting true; otherwise the list stays as it is.
    if (Close()) levelSelector->SelectLevel(data.GetFocusKeyLevel(data.currentChapter));
}

}  // namespace game
