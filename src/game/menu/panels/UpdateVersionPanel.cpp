#include "game/menu/panels/UpdateVersionPanel.h"

#include "game/frame/Links.h"
#include "game/widgets/Widgets.h"

namespace game {

void UpdateVersionPanel::Build() {
    const ui::Dialog dialog = ui::AddDialog(Body(), {.title = Loc("update.title"),
                                                     .icon = "icons/upgrade",
                                                     .message = Loc("update.message"),
                                                     .onClose = isObligatory ? Action() : [this] { Close(); }});
    ui::AddButton(dialog.frame.Footer(), "NewVersion", Loc("update.title"), OpenStorePage, {.size = {460, 112}});
}

void UpdateVersionPanel::Update() {
    // The menu's own pop-ups wait behind it; whatever else opens must not lead past an obligatory update either.
    if (isObligatory) GetNode().SetLayer(ui::layer::kEffects - 1);
}

}  // namespace game
