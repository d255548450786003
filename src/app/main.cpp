/*
 * Describes the game to app::Run and returns its exit status; once there is an application, the
 * callback installs the game into it and only then starts the first scene.
 */
#include "app/Program.h"
#include "engine/core/Application.h"
#include "game/frame/Boot.h"
#include "game/frame/SceneNames.h"
#include "platform/media/MessageBox.h"

int main(int argc, char** argv) {
    const auto start = [](engine::Application& application) {
        game::Install(application);
        application.Start(game::kFirstScene);
    };
    return app::Run({"brinehall", "Brinehall", "Cook, serve and build a harbour town's restaurants.", start,
                     game::kFirstSceneSheets, platform::ShowMessageBox},
                    argc, argv);
}
