/*
 * Shows a notice once after an account change, worded by the login type at the time it is built.
 */
#include "game/account/LogOutController.h"

#include "game/account/LoginType.h"
#include "game/widgets/Widgets.h"

namespace game {

bool LogOutController::ShowIfDue() {
    // Signing out sets the key to 1, and the merge of a sign-in raises it to 1 only where the key
    // already exists.
    if (Prefs().GetInt(kAccountStatusChanged) < 1) return false;
    Prefs().DeleteKey(kAccountStatusChanged);
    OpenPanel<LogOutController>("AccountNotice");
    return true;
}

void LogOutController::Build() {
    const bool isGuest = GetLoginType() == LoginType::Guest;
    ui::AddDialog(Body(), {.title = Loc(isGuest ? "account.signed_out" : "account.signed_in"),
                           .icon = isGuest ? "icons/logout" : "icons/cloud",
                           .message = Loc(isGuest ? "account.signed_out_note" : "account.signed_in_note"),
                           .onOk = [this] { Close(); },
                           .ribbon = ui::Hue::Teal});
}

}  // namespace game
