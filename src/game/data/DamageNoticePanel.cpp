/*
 * A one-message dialog that holds the game's time scale at zero from opening until closing.
 */
#include "game/data/DamageNoticePanel.h"

#include "game/widgets/Widgets.h"

namespace game {

DamageNoticePanel& DamageNoticePanel::Show(ui::Words message) {
    return OpenPanel<DamageNoticePanel>("DamageNoticePanel", std::move(message));
}

void DamageNoticePanel::Build() {
    ui::AddDialog(Body(), {.message = message, .onOk = [this] { Close(); }});
}

void DamageNoticePanel::OnOpened() {
    // Kept so that closing brings back the scale found here, even if it was not 1.
    scaleBefore = Time::Scale();
    Time::SetScale(0);
}

void DamageNoticePanel::OnClosing() {
    Time::SetScale(scaleBefore);
}

}  // namespace game
