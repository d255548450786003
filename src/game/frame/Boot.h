#pragma once

namespace engine {
class Application;
}

namespace game {

/// The scene that the game starts in. It holds the controllers that last the whole run.
constexpr const char* kFirstScene = "Startup";

/// Makes `app` this game: registers its scenes and load hooks. Follow it with `app.Start(kFirstScene)`.
void Install(engine::Application& app);

}  // namespace game
