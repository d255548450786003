#pragma once

#include "game/account/AccountPanel.h"

namespace game {

/// The short notice that the player is now signed in, or signed out.
class LogOutController final : public AccountPanel {
public:
    /// Opens the notice if the account has changed since the last one, and says whether it did.
    static bool ShowIfDue();

private:
    void Build() override;
};

}  // namespace game
