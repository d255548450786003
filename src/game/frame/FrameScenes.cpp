/*
 * Builds the node trees of the startup, login and loading scenes, and the waiting overlay. Each
 * starts from AddCover, whose full-screen tap area keeps touches from what lies beneath. The
 * builders only lay out nodes and start tweens; the controllers they add to the tree carry the
 * flow on. Tweens here run on real time, so they also play while game time stands still.
 */
#include "game/frame/FrameScenes.h"

#include "game/config/FirebaseServiceController.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/LoginController.h"
#include "game/frame/Rotate.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kCoverLayer = 50;
// SceneController waits kSettleSeconds, also 0.08, after the loading scene is up and before it
// unloads the old one. A longer fade here would let the old scene vanish behind a cover that is
// still half transparent.
constexpr float kFadeSeconds = 0.08f;
constexpr const char* kSpinner = "icons/second_chance";

/// A canvas over every other, which no tap gets through.
Node& AddCover(Node& parent, std::string name) {
    Node& canvas = parent.AddCanvas(std::move(name), kCoverLayer);
    canvas.AddChild("Shield").FillScreen().Add<TapArea>();
    return canvas;
}

/// The title picture. Returns the logo.
Node& AddTitle(Node& canvas) {
    canvas.AddChild("Backdrop").Add<Image>("backdrops/login/scene");
    Node& logo = canvas.AddChild("Logo").SetPosition(Vec2{0, 100});
    logo.Add<Image>("brand/logo");
    return logo;
}

ui::ProgressBar& AddLoadingBar(Node& canvas) {
    ui::ProgressBar& bar = ui::AddProgressBar(canvas, {.size = {940, 68}, .hue = ui::Hue::Gold});
    ui::Pin(bar.GetNode(), anchor::kBottom, {0, 110});
    bar.Label().SetText(Loc("loading.label"));
    Node& spinner = ui::AddIcon(bar.GetNode(), kSpinner, 120).GetNode();
    ui::Pin(spinner, anchor::kLeft, {-10, 0}).Add<Rotate>();
    return bar;
}

}  // namespace

void BuildFirstScene(Node& root) {
    Node& canvas = AddCover(root, "Canvas");
    // Scale 0 hides the logo until the tween below begins after 0.3 seconds; it reaches full size
    // at 1.0 seconds.
    Node& logo = AddTitle(canvas).SetScale(0);
    ui::AddSparkles(logo, {1100, 420}, 9);
    Animate(logo).RealTime().Wait(0.3f).ScaleTo(logo, 1, 0.7f, Ease::BackOut);
    root.AddChild("RemoteConfiguration").Add<FirebaseServiceController>();
}

void BuildLoginScene(Node& root) {
    Node& canvas = AddCover(root, "Canvas");
    Node& logo = AddTitle(canvas);
    ui::AddSparkles(logo, {1100, 420}, 9);
    // The controller keeps references to the logo and the bar, so both must last as long as it
    // does. Here all three live under the same root.
    root.Add<LoginController>(logo, AddLoadingBar(canvas));
}

void BuildLoadingScene(Node& root) {
    Node& canvas = AddCover(root, "Canvas").SetAlpha(0);
    canvas.AddChild("Backdrop").Add<Image>("backdrops/loading/scene");
    root.Add<LoadingSceneController>(AddLoadingBar(canvas));
    Animate(canvas).RealTime().FadeTo(canvas, 1, kFadeSeconds);
}

// Returns the canvas that holds the whole overlay, shield included, so taps stay blocked for as
// long as the caller keeps that node.
Node& AddLoadingOverlay(Node& parent) {
    Node& canvas = AddCover(parent, "LoadingOverlay");
    canvas.AddChild("Shade").FillDisplay().Add<Image>(ui::kShade);
    Node& column = ui::AddColumn(canvas);
    ui::AddIcon(column, kSpinner, 170).GetNode().Add<Rotate>();
    ui::AddLabel(column, Loc("loading.label"), ui::kNumber);
    return canvas;
}

}  // namespace game
