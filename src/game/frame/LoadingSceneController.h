#pragma once

#include "game/Prelude.h"

namespace game {

/// The view of the loading scene, which covers the screen while one scene gives way to another.
class LoadingSceneController final : public Component {
public:
    void UpdateLoadingBar(float /*fillPercent*/) {}
};

}  // namespace game
