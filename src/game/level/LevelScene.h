#pragma once

#include "engine/scene/SceneManager.h"
#include "game/Prelude.h"

namespace game {

/// Registers the scene of every restaurant and event restaurant, and the first-play scenes that are laid over them.
/// Each plays the current level of the `LevelDataController`.
void RegisterLevelScenes(SceneManager& scenes);

}  // namespace game
