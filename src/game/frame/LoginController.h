#pragma once

#include "game/widgets/displays/ProgressBar.h"

namespace game {

/// The login screen. It fills its bar, and then loads the save and starts the game.
class LoginController final : public Component {
public:
    LoginController(Node& logo, ui::ProgressBar& loadingBarSlider) : logo(logo), loadingBarSlider(loadingBarSlider) {}

private:
    void OnStarted() override;
    Routine ReportFirstRun();
    void OnBtnPlayClick();

    Node& logo;
    ui::ProgressBar& loadingBarSlider;
};

}  // namespace game
