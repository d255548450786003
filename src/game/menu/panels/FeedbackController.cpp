/*
 * Shows a dialog whose Send button opens a feedback mail with the player's user ID and then closes
 * the panel.
 */
#include "game/menu/panels/FeedbackController.h"

#include "game/data/DataController.h"
#include "game/frame/Links.h"
#include "game/widgets/Widgets.h"

namespace game {

void FeedbackController::Build() {
    const ui::Dialog dialog = ui::AddDialog(Body(), {.title = Loc("feedback.title"),
                                                     .icon = "icons/mail",
                                                     .message = Loc("feedback.message"),
                                                     .onClose = [this] { Close(); }});
    ui::AddButton(dialog.frame.Footer(), "Send", Loc("feedback.send"), [this] { OnClickSendEmail(); },
                  {.size = {420, 112}});
}

void FeedbackController::OnClickSendEmail() {
    // A further tap after the panel has closed stops here, where it would otherwise open a second
    // mail.
    if (!IsOpen()) return;
    OpenFeedbackMail({DataController::Instance().gameData.userID});
    // The mail program comes to the front, so there is nothing to watch.
    CloseAtOnce();
}

}  // namespace game
