#pragma once

#include "game/widgets/displays/ProgressBar.h"

namespace game {

/// The view of the loading scene, which covers the screen while one scene gives way to another.
class LoadingSceneController final : public Component {
public:
    explicit LoadingSceneController(ui::ProgressBar& bar) : bar(bar) {}

    void UpdateLoadingBar(float fillPercent) { bar.SetValue(fillPercent); }

private:
    ui::ProgressBar& bar;
};

}  // namespace game
