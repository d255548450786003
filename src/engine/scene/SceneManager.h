#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"

namespace engine {

/// A loaded scene is its root node, which bears the scene's name. Two of one name can coexist.
using Scene = Ref<Node>;

/// Fills a scene. The root is inactive meanwhile, so every node exists before the first component is created.
using SceneBuilder = std::function<void(Node& root)>;

enum class LoadMode { Single, Additive };

/// A load or an unload under way.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
    /// The scene that was loaded; it stays empty when the load failed.
    Scene scene;
};
using SceneOperationHandle = std::shared_ptr<const SceneOperation>;

/// Knows how to build each scene and owns the loaded ones. Loads and unloads happen at the start of the next frame,
/// in the order they were asked for.
class SceneManager {
public:
    void Register(const std::string& name, SceneBuilder builder) { builders[name] = std::move(builder); }
    bool IsRegistered(const std::string& name) const { return builders.contains(name); }

    /// A single load replaces every loaded scene. An unknown name logs an error and changes nothing.
    SceneOperationHandle Load(const std::string& name, LoadMode mode = LoadMode::Single);
    SceneOperationHandle Unload(Scene scene);
    /// Loads at once. Not for use from inside a frame.
    Scene LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

    /// The scene chosen with `SetActiveScene`, else the oldest loaded one.
    Scene ActiveScene() const;
    std::string ActiveSceneName() const;
    void SetActiveScene(Scene scene) { active = std::move(scene); }
    const std::vector<std::unique_ptr<Node>>& Loaded() const { return loaded; }
    /// The parent of the nodes that outlast scenes.
    Node& PersistentRoot() { return persistent; }

    /// With the root of each scene, once it is built and awake.
    Signal<const Node&> sceneLoaded;

    void RunOperations();
    void DestroyAll();

private:
    void UnloadNow(Node& root);
    void UnloadAll();
    SceneOperationHandle Queue(std::function<Scene()> work);

    struct Pending {
        std::shared_ptr<SceneOperation> operation;
        std::function<Scene()> work;
    };

    std::map<std::string, SceneBuilder> builders;
    Node persistent{"Persistent"};
    std::vector<std::unique_ptr<Node>> loaded;
    std::vector<Pending> pending;
    Scene active;
};

SceneManager& Scenes();

}  // namespace engine
