#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/core/StringMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Registry.h"

namespace engine {

/// Keeps the lists behind the life cycle: who is to start, update or be destroyed, and who can be found. Game code
/// uses it through `Node`, `Component` and Find.h.
class Lifecycle {
public:
    using TypeTest = bool (*)(const Component&);

    void Register(Node& node) { nodes.Add(node); }
    void Register(Component& component) { components.Add(component); }
    void StartLater(Component& component) { toStart.emplace_back(component); }
    void DestroyLater(Node& node) { doomedNodes.emplace_back(node); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }

    void StartPending();
    void FixedUpdate() { RunPhase(fixedUpdating, Component::kFixedUpdate, &Component::FixedUpdate); }
    void Update() { RunPhase(updating, Component::kUpdate, &Component::Update); }
    void LateUpdate() { RunPhase(lateUpdating, Component::kLateUpdate, &Component::LateUpdate); }
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    /// Tells the doomed, takes them out of the tree and empties their handles.
    void DestroyPending();
    /// Frees them. This is a step apart so that their routines can be unwound in between.
    void FreeDestroyed();

    /// Nodes and components on record, the dead among them until the next `FreeDestroyed`.
    size_t Registered() const { return nodes.Entries().size() + components.Entries().size(); }

    const std::vector<Ref<Component>>& OfType(const std::type_info& type, TypeTest test);
    Node* Named(std::string_view name);
    static void SortByStartOrder(std::vector<Ref<Component>>& list);

private:
    static void RunPhase(std::vector<Ref<Component>>& list, Component::Phase phase, void (Component::*callback)());
    template <class Callback>
    void Announce(Callback callback);
    void Start(Component& component);
    void Remove(Node& node);
    void Remove(Component& component);
    static void Retire(Node& node);
    static void ExpireTree(Node& node);

    Registry<Node> nodes;
    Registry<Component> components;
    StringMap<Registry<Node>::Index> byName;
    std::unordered_map<const std::type_info*, Registry<Component>::Index> byType;
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> fixedUpdating;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> destroyed;
    /// A scene's root is freed by its scene, and so never reaches `destroyed`.
    bool rootRemoved = false;
};

}  // namespace engine
