#pragma once

#include "game/Prelude.h"

namespace game {

/// The login screen. It fills its bar, and then loads the save and starts the game.
class LoginController final : public Component {
public:
    Ref<Node> logo;
    /// Shows the bar's progress, from 0 to 1.
    std::function<void(float)> showProgress;

private:
    void OnStarted() override;
    Routine FillBar();
    Routine ReportFirstRun();
    void OnBtnPlayClick();
};

}  // namespace game
