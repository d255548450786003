#pragma once

#include <algorithm>
#include <tuple>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"

namespace engine {

/// Where a component lies on the display, with all that its node inherits.
struct Placement {
    /// From the node's pixels to the world.
    Affine transform;
    /// In the world.
    Rect clip;
    float alpha = 1;
    bool takesTaps = true;
    int layer = 0;
    float z = 0;
};

/// Lists the showing components of one kind from back to front: by layer, then by depth (in the world), then in
/// tree order. Drawing and hit testing share it, so what is seen on top is what a tap lands on.
template <class T>
class Stage {
public:
    struct Item {
        T* component = nullptr;
        Placement placement;
        size_t sequence = 0;
    };

    const std::vector<Item>& Collect() {
        items.clear();
        const Placement screen{.clip = Rect::Around({}, CanvasToWorld(App().GetScreen().VisibleSize()))};
        screenClip = screen.clip;
        displayClip = Rect::Around({}, CanvasToWorld(App().GetScreen().DisplaySize()));
        for (const auto& root : Scenes().Loaded()) Visit(*root, screen);
        Visit(Scenes().PersistentRoot(), screen);
        std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return std::tie(a.placement.layer, b.placement.z, a.sequence) <
                   std::tie(b.placement.layer, a.placement.z, b.sequence);
        });
        return items;
    }

private:
    void Visit(const Node& node, Placement place) {
        if (!node.IsActive()) return;
        const Affine world = place.transform * node.LocalTransform();
        place.transform = node.IsOnCanvas() ? world : world.Scaled(1 / kPixelsPerUnit);
        place.alpha *= node.Alpha();
        place.takesTaps &= node.TakesTaps();
        place.z = node.IsOnCanvas() ? 0 : place.z + node.Position3().z;
        if (node.Layer()) {
            place.layer = *node.Layer();
            place.clip = *node.Layer() == kBandsLayer ? displayClip : screenClip;
        }
        // A shade over everything reaches the bands too, unless something above it clips.
        if (node.FillsDisplay() && place.clip == screenClip) place.clip = displayClip;
        if (node.Clips()) place.clip = place.clip.Intersect(place.transform.Bounds(node.LocalRect()));
        if (place.clip.IsEmpty()) return;

        for (const auto& component : node.Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) items.push_back({match, place, items.size()});
        }
        place.transform = world;
        for (const auto& child : node.Children()) Visit(*child, place);
    }

    std::vector<Item> items;
    Rect screenClip;
    /// The bands' layer, and a node that fills the display, alone reach past what can be seen.
    Rect displayClip;
};

}  // namespace engine
