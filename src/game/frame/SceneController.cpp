/*
 * Carries out scene changes as routines chained one behind another. The public methods pick a
 * path, through the loading scene or direct, and hand its steps to Begin, which queues them behind
 * the latest change. Both paths load the new scene additively and make it active. `change` holds
 * the last link of the chain, so it runs until the whole queue is done.
 */
#include "game/frame/SceneController.h"

#include "engine/scene/SceneManager.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/LoadingSceneController.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kPollSeconds = 0.06f;
constexpr float kSettleSeconds = 0.08f;
// The bar shows the unloading up to its middle and the loading up to kLoadedProgress; the rest is for the eye.
constexpr float kUnloadedProgress = 0.5f;
constexpr float kLoadedProgress = 0.82f;
constexpr float kClosingSteps[] = {kLoadedProgress, 0.88f, 0.94f};

}  // namespace

void SceneController::OnStarted() {
    App().SetTargetFrameRate(kFramesPerSecond);
}

void SceneController::LoadScene(const std::string& sceneName, bool saveData) {
    ORVController::LogScene(sceneName);
    LoadScenePreLevel(sceneName, saveData);
}

void SceneController::LoadScenePreLevel(const std::string& sceneName, bool saveData) {
    Begin(sceneName, saveData, ChangeThroughLoading(sceneName));
}

void SceneController::FirstLoadScene(const std::string& sceneName, bool saveData) {
    ORVController::LogScene(sceneName);
    Begin(sceneName, saveData, ChangeDirectly(sceneName));
}

// The scene name and the save are dealt with at the call, not when the change gets its turn. With
// two changes queued, `_scene` already names the second while the first still runs.
void SceneController::Begin(const std::string& sceneName, bool saveData, Routine steps) {
    DataController::Instance()._scene = sceneName;
    if (saveData) DataController::Instance().SaveData(false);
    change = StartRoutine(InTurn(change, std::move(steps)));
}

Routine SceneController::InTurn(RoutineHandle earlier, Routine steps) {
    co_await earlier;
    co_await steps;
}

// Takes the name by value because a coroutine keeps a reference parameter as a reference, and the
// caller's string may be gone after the first wait. The active scene is read when the turn comes,
// so it is the one the earlier change left.
Routine SceneController::ChangeThroughLoading(std::string sceneName) {
    const Scene previous = Scenes().ActiveScene();
    const auto cover = Scenes().Load(kLoadingScene, LoadMode::Additive);
    while (!cover->isDone) co_await RealSeconds(kPollSeconds);
    const Ref<LoadingSceneController> view = cover->scene->GetInChildren<LoadingSceneController>();
    co_await RealSeconds(kSettleSeconds);

    // The old scene is gone before the new one starts to load, so the two never take up memory
    // together. The cover fills the gap.
    const auto unload = Scenes().Unload(previous);
    while (!unload->isDone) {
        view->UpdateLoadingBar(unload->progress * kUnloadedProgress);
        co_await RealSeconds(kPollSeconds);
    }
    co_await RealSeconds(kSettleSeconds);

    const auto load = Scenes().Load(sceneName, LoadMode::Additive);
    while (!load->isDone) {
        // Loading maps 0 to 1 onto 0.5 to 1, capped at 0.82: progress 0.5 shows 0.75, and from
        // 0.64 on the bar stands at 0.82 until the closing steps.
        view->UpdateLoadingBar(std::min(std::lerp(kUnloadedProgress, 1.f, load->progress), kLoadedProgress));
        co_await NextFrame();
    }
    Scenes().SetActiveScene(load->scene);
    co_await NextFrame();

    for (const float progress : kClosingSteps) {
        view->UpdateLoadingBar(progress);
        co_await RealSeconds(kPollSeconds);
    }
    view->UpdateLoadingBar(1);
    co_await NextFrame();
    Scenes().Unload(cover->scene);
}

Routine SceneController::ChangeDirectly(std::string sceneName) {
    // Three closing steps of 0.06 seconds and 0.01 more make 0.19 seconds, during which a login
    // screen still covers the new scene.
    constexpr float kOverlapSeconds = std::size(kClosingSteps) * kPollSeconds + 0.01f;
    const Scene previous = Scenes().ActiveScene();
    // Only the login screen may overlap the new scene: a menu's controllers would be taken for its successor's.
    if (previous && previous->Name() != kLoginScene && previous->Name() != kReLoginScene) Scenes().Unload(previous);

    const auto load = Scenes().Load(sceneName, LoadMode::Additive);
    while (!load->isDone) co_await NextFrame();
    Scenes().SetActiveScene(load->scene);
    co_await NextFrame();
    co_await RealSeconds(kOverlapSeconds);
    Scenes().Unload(previous);
}

}  // namespace game
