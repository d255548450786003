#include "game/frame/FrameScenes.h"

#include "engine/render/Image.h"
#include "game/config/FirebaseServiceController.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/LoginController.h"

namespace game {
namespace {

Node& AddTitle(Node& root) {
    Node& canvas = root.AddCanvas("Canvas", 50);
    canvas.AddChild("Backdrop").Add<Image>("backdrops/login/scene");
    return canvas.AddChild("Logo").Add<Image>("brand/logo").GetNode();
}

}  // namespace

void BuildFirstScene(Node& root) {
    AddTitle(root);
    root.AddChild("RemoteConfiguration").Add<FirebaseServiceController>();
}

void BuildLoginScene(Node& root) {
    auto& login = root.Add<LoginController>();
    login.logo = AddTitle(root);
    login.showProgress = [](float) {};
}

void BuildLoadingScene(Node& root) {
    root.AddCanvas("Canvas", 50).Add<LoadingSceneController>();
}

}  // namespace game
