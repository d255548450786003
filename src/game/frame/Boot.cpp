#include "game/frame/Boot.h"

#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "game/Prelude.h"

namespace game {
namespace {

void BuildFirstScene(Node& root) {
    Node& canvas = root.AddCanvas("Canvas");
    canvas.AddChild("Backdrop").Add<Image>("backdrops/login/scene");
    canvas.AddChild("Logo").Add<Image>("brand/logo");
}

}  // namespace

void Install(Application& app) {
    app.GetScenes().Register(kFirstScene, BuildFirstScene);
}

}  // namespace game
