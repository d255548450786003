/*
 * Shows the given message in a locked dialog whose OK button closes it.
 */
#include "game/menu/levels/ItemMessagePanel.h"

#include "game/widgets/Widgets.h"

namespace game {

void ItemMessagePanel::Build() {
    ui::AddDialog(
        Body(), {.title = Loc("common.locked"), .icon = "icons/lock", .message = message, .onOk = [this] { Close(); }});
}

}  // namespace game
