#pragma once

#include "game/account/AccountPanel.h"

namespace game {

/// The account panel. A guest signs in here; a signed-in player claims the gift for that, once, or signs out.
class LoginPanelController final : public AccountPanel {
public:
    static bool CanClaimReward();

private:
    void Build() override;
    void OnClickSignInWithFacebook();
    void OnClickLogOut();
    void OnClickClaim();
};

}  // namespace game
