/*
 * Queues loads and unloads as closures and carries them out in `RunOperations`, which fills in the
 * handle the caller was given. `LoadNow` builds a scene under an inactive root and then wakes it;
 * `UnloadNow` takes one down in fixed steps.
 */
#include "engine/scene/SceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "platform/Log.h"

namespace engine {

SceneManager& Scenes() {
    return App().GetScenes();
}

SceneOperationHandle SceneManager::Load(const std::string& name, LoadMode mode) {
    return Queue([=, this] { return LoadNow(name, mode); });
}

SceneOperationHandle SceneManager::Unload(Scene scene) {
    return Queue([this, scene = std::move(scene)] {
        // The handle may have emptied while the request waited, in which case there is nothing
        // left to unload.
        if (scene) UnloadNow(*scene);
        return Scene();
    });
}

SceneOperationHandle SceneManager::Queue(std::function<Scene()> work) {
    return pending.emplace_back(Pending{std::make_shared<SceneOperation>(), std::move(work)}).operation;
}

void SceneManager::RunOperations() {
    // The queue is taken out first, so work requested by a running operation waits for the next
    // call and cannot disturb this loop.
    for (const Pending& next : std::exchange(pending, {})) {
        *next.operation = {.progress = 1, .isDone = true, .scene = next.work()};
    }
}

Scene SceneManager::LoadNow(const std::string& name, LoadMode mode) {
    const auto builder = builders.find(name);
    if (builder == builders.end()) {
        platform::Log::Error("There is no scene named \"{}\"", name);
        return {};
    }
    // Comes after the name check, so an unknown name leaves the loaded scenes standing.
    if (mode == LoadMode::Single) UnloadAll();
    Node& root = *loaded.emplace_back(std::make_unique<Node>(name, false));
    Guarded(&root, [&] { builder->second(root); });
    sceneLoaded.Emit(root.SetActive(true));
    return root;
}

void SceneManager::UnloadNow(Node& root) {
    Lifecycle& lifecycle = App().GetLifecycle();
    // The order matters: components are told, then routines are swept while their objects still
    // exist, then those objects are freed. The root goes last, with its entry in `loaded`, and
    // `root` dangles from there on.
    root.Destroy();
    lifecycle.DestroyPending();
    App().GetRoutines().Sweep();
    lifecycle.FreeDestroyed();
    std::erase_if(loaded, [&root](const auto& scene) { return scene.get() == &root; });
    App().GetAssets().TrimAfterNextDraw();
}

void SceneManager::UnloadAll() {
    while (!loaded.empty()) UnloadNow(*loaded.back());
}

void SceneManager::DestroyAll() {
    UnloadAll();
    // This only flags and queues the persistent root; its destruction is still pending on return.
    persistent.Destroy();
}

Scene SceneManager::ActiveScene() const {
    return active || loaded.empty() ? active : Scene(*loaded.front());
}

std::string SceneManager::ActiveSceneName() const {
    const Scene scene = ActiveScene();
    return scene ? scene->Name() : "";
}

}  // namespace engine
