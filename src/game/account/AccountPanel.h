#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// The base of the panels about the account. They go on the panel stack as one kind, so that the back key closes the
/// one in front rather than the settings beneath it.
class AccountPanel : public Panel {
protected:
    AccountPanel() : Panel(UIType::LogoutPanel) {}
};

}  // namespace game
