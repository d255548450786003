/*
 * Starts, updates and destroys components, and finds them and nodes through indexes. Woken
 * components wait in `toStart` until `StartPending` calls `OnStarted` and enters them in the phase
 * lists, which `RunPhase` walks. Destruction takes two steps: `DestroyPending` runs the last
 * callbacks and empties the handles, and `FreeDestroyed` later frees the memory and prunes the
 * indexes.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Guard.h"

namespace engine {

void Lifecycle::SortByStartOrder(std::vector<Ref<Component>>& list) {
    const auto earlier = [](const Ref<Component>& a, const Ref<Component>& b) {
        return a->StartOrder() < b->StartOrder();
    };
    // Equals keep their places: orders 0, 5, 0 become 0, 0, 5 with the first 0 still in front.
    if (!std::is_sorted(list.begin(), list.end(), earlier)) std::stable_sort(list.begin(), list.end(), earlier);
}

void Lifecycle::StartPending() {
    while (!toStart.empty()) {
        // `OnStarted` may wake more components; they gather in the emptied list and form the next
        // batch.
        std::vector<Ref<Component>> batch = std::exchange(toStart, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        SortByStartOrder(batch);
        for (const Ref<Component>& component : batch) {
            // One that fell asleep before its turn is passed over and queued again when it wakes;
            // one queued twice starts once.
            if (component->awake && !component->started) Start(*component);
        }
    }
}

void Lifecycle::Start(Component& component) {
    component.started = true;
    Guarded(&component, [&component] { component.OnStarted(); });
    for (auto* list : {&fixedUpdating, &updating, &lateUpdating}) list->emplace_back(component);
}

// Lists grow only in StartPending, so no callback can disturb the loop.
void Lifecycle::RunPhase(std::vector<Ref<Component>>& list, Component::Phase phase, void (Component::*callback)()) {
    bool anyLeft = false;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->awake) Guarded(component, [=] { (component->*callback)(); });
        // An update that is not overridden clears its bit: for `kUpdate`, phases 7 become 5, and 5
        // & 2 is 0, so the entry goes after the loop. A sleeping component keeps its bit and its
        // place.
        anyLeft |= !component || !(component->phases & phase);
    }
    if (anyLeft)
        std::erase_if(list, [phase](const Ref<Component>& entry) { return !entry || !(entry->phases & phase); });
}

template <class Callback>
void Lifecycle::Announce(Callback callback) {
    // Components added by a callback lie beyond this count and are not told.
    const size_t count = components.Entries().size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = components.Entries()[i].item;
        if (component && component->awake) Guarded(component, [&] { callback(*component); });
    }
}

void Lifecycle::AnnouncePause(bool paused) {
    Announce([paused](Component& component) { component.OnPause(paused); });
}

void Lifecycle::AnnounceQuit() {
    Announce([](Component& component) { component.OnQuit(); });
}

void Lifecycle::DestroyPending() {
    // `OnDestroyed` may doom more, so this repeats until both lists stay empty. An entry that has
    // expired meanwhile, as when its node went first, is passed over.
    while (!doomedNodes.empty() || !doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) Remove(*component);
        }
        for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
            if (node) Remove(*node);
        }
    }
}

void Lifecycle::Remove(Component& component) {
    // Retiring comes before expiring, so that handles still work in `OnDestroyed`. The slot is
    // looked up afterwards, since that callback may change the list.
    component.Retire();
    component.Expire();
    auto& siblings = component.node->components;
    const auto slot = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &component; });
    destroyed.push_back(std::move(*slot));
    siblings.erase(slot);
}

void Lifecycle::Remove(Node& node) {
    // The whole tree retires before any of it expires, so each `OnDestroyed` can still reach the
    // other nodes.
    Retire(node);
    ExpireTree(node);
    if (node.parent) return destroyed.push_back(node.Detach());
    rootRemoved = true;  // A scene frees its own root.
}

// Callbacks may add to or move about the lists, so these go by index.
void Lifecycle::Retire(Node& node) {
    node.doomed = true;
    for (size_t i = 0; i < node.components.size(); ++i) node.components[i]->Retire();
    for (size_t i = 0; i < node.children.size(); ++i) Retire(*node.children[i]);
}

void Lifecycle::ExpireTree(Node& node) {
    node.Expire();
    for (const auto& component : node.components) component->Expire();
    for (const auto& child : node.children) ExpireTree(*child);
}

void Lifecycle::FreeDestroyed() {
    // A removed root is not in `destroyed`, so the flag alone must also lead to pruning.
    if (destroyed.empty() && !std::exchange(rootRemoved, false)) return;
    destroyed.clear();
    nodes.Prune();
    components.Prune();
}

const std::vector<Ref<Component>>& Lifecycle::OfType(const std::type_info& type, TypeTest test) {
    return components.Search(byType[&type], test);
}

Node* Lifecycle::Named(std::string_view name) {
    // Looking up by the view first spares making a string for a name already indexed.
    auto index = byName.find(name);
    if (index == byName.end()) index = byName.try_emplace(std::string(name)).first;
    const auto hasName = [name](const Node& node) { return node.Name() == name; };
    for (const Ref<Node>& node : nodes.Search(index->second, hasName)) {
        // The name is tested again, so a node renamed since it was indexed is not returned.
        if (node->IsActiveInHierarchy() && hasName(*node)) return node;
    }
    return nullptr;
}

}  // namespace engine
