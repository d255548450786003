#pragma once

#include "game/frame/SceneNames.h"

namespace engine {
class Application;
}

namespace game {

/// Makes `app` this game: registers its scenes, and the load hook that makes the controllers that last the whole run.
/// Follow it with `app.Start(kFirstScene)`. A tool may start in a scene of its own instead, and load the save itself.
void Install(engine::Application& app);

}  // namespace game
