#pragma once

#include "game/account/AccountPanel.h"

namespace game {

/// Asks before the account and all of the player's data are deleted.
class ClearAllDataController final : public AccountPanel {
    void Build() override;
    void OnClickYes();
};

}  // namespace game
