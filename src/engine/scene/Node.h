#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Points of a rectangle, as anchors and pivots.
namespace anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// A place in the scene tree. It owns its children and its components.
///
/// In the world, positions are in units. Under a canvas they are in canvas pixels, measured from the node's anchor on
/// its parent's rectangle. Sizes, and whatever is drawn, are in canvas pixels in both. `WorldPosition` is in units
/// for every node, so it carries a place from one space to the other. Setters chain.
class Node final : public Object {
public:
    explicit Node(std::string name, bool active = true);
    ~Node() override;

    // The tree

    /// A child made inactive can be fitted out before any of its components is created.
    Node& AddChild(std::string childName, bool childActive = true);
    /// A 1920 x 1080 canvas, drawn on `canvasLayer`. The world is layer 0; higher is in front.
    Node& AddCanvas(std::string childName, int canvasLayer = 10);
    Node* Parent() const { return parent; }
    /// The root of the scene that this node is in.
    Node& SceneRoot();
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    /// A descendant by a path of names ("Frame/Title"), active or not.
    Node* FindChild(std::string_view path) const;
    /// Whether this node is `ancestor` or lies under it.
    bool IsWithin(const Node& ancestor) const;
    void SetParent(Node& newParent, bool keepWorldPosition = false);
    /// Later siblings are drawn in front. The index is clamped.
    void SetSiblingIndex(size_t index);
    void BringToFront() { SetSiblingIndex(SIZE_MAX); }
    /// Moves the node out of its scene, so that it lasts as long as the application.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    Node& SetName(std::string newName);
    std::string Path() const;

    // Life

    Node& SetActive(bool activate);
    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Destroys the node and all under it at the end of the frame.
    void Destroy();
    /// Hides the children now and destroys them at the end of the frame.
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    /// On this node or the first one under it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < children.size(); ++i) match = children[i]->GetInChildren<T>();
        return match;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Place

    Vec2 Position() const { return position.XY(); }
    Vec3 Position3() const { return position; }
    Node& SetPosition(Vec2 point) { return SetPosition(Vec3{point, position.z}); }
    Node& SetPosition(Vec3 point);
    Node& SetZ(float z) { return SetPosition(Vec3{position.XY(), z}); }
    Vec2 Scale() const { return scale; }
    Node& SetScale(Vec2 factors);
    Node& SetScale(float factor) { return SetScale(Vec2{factor, factor}); }
    /// In degrees, counter-clockwise.
    float Rotation() const { return rotation; }
    Node& SetRotation(float degrees);

    Vec3 WorldPosition() const;
    Node& SetWorldPosition(Vec3 point);
    Node& SetWorldPosition(Vec2 point) { return SetWorldPosition(Vec3{point, WorldPosition().z}); }
    /// From the space that this node's children are placed in to its parent's, and to the world.
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    /// From the pixels that this node's rectangle is measured in to the world.
    Affine PixelTransform() const;

    // Rectangle

    Vec2 Size() const;
    /// Ends any stretching.
    Node& SetSize(Vec2 newSize);
    /// Follows the parent's rectangle, less `margins`.
    Node& Stretch(Insets margins = {});
    /// Takes the size of all that is visible, whatever the display's shape. For a node at the centre of its canvas.
    Node& FillScreen();
    /// Takes the size of the whole display, with any bands beyond what can be seen, and draws over those bands too, as
    /// a shade over everything does. For a node at the centre of its canvas.
    Node& FillDisplay();
    bool FillsDisplay() const { return sizing == Sizing::Display; }
    /// Whether the size follows the parent or the screen.
    bool IsStretched() const { return sizing != Sizing::Fixed; }
    /// The point of its own rectangle that the node is placed, scaled and turned by.
    Node& SetPivot(Vec2 share);
    /// The point of the parent's rectangle that the position is measured from. Canvas nodes only.
    Vec2 Anchor() const { return anchorPoint; }
    Node& SetAnchor(Vec2 share);
    /// Sets anchor and pivot alike, and the position: `Dock(anchor::kTopRight, {-20, -20})`.
    Node& Dock(Vec2 share, Vec2 offset = {}) { return SetAnchor(share).SetPivot(share).SetPosition(offset); }
    Rect LocalRect() const;
    Rect WorldRect() const { return PixelTransform().Bounds(LocalRect()); }
    /// Changes whenever the node is resized, or a child comes, goes, moves in the order, is shown, hidden or resized.
    unsigned LayoutVersion() const { return layoutVersion; }
    void InvalidateLayout() { ++layoutVersion; }
    bool IsOnCanvas() const { return onCanvas; }

    // Look. These hold for everything under the node as well.

    float Alpha() const { return alpha; }
    Node& SetAlpha(float opacity);
    /// Whether drawing and taps are cut off at the node's rectangle.
    bool Clips() const { return clips; }
    Node& SetClips(bool clip);
    /// Whether taps can land here. If not, they fall through to what lies behind.
    bool TakesTaps() const { return takesTaps; }
    Node& SetTakesTaps(bool take);
    /// Lifts the node to a layer of its own, for drawing and for taps, free of any clipping above it.
    std::optional<int> Layer() const { return layer; }
    Node& SetLayer(std::optional<int> newLayer);

private:
    friend class Lifecycle;
    friend class SceneManager;

    enum class Sizing : std::uint8_t { Fixed, Parent, Screen, Display };

    void Attach(Component* component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadState(std::vector<Ref<Component>>& changed);
    Node& Resized(Sizing newSizing);
    Vec2 AnchorOffset() const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    Vec2 size;
    Vec2 pivot = anchor::kCentre;
    Vec2 anchorPoint = anchor::kCentre;
    Insets stretchMargins;
    float alpha = 1;
    std::optional<int> layer;
    unsigned layoutVersion = 0;
    Sizing sizing = Sizing::Fixed;
    bool active;
    bool activeInHierarchy;
    bool isCanvas = false;
    bool onCanvas = false;
    bool clips = false;
    bool takesTaps = true;
    bool doomed = false;
};

}  // namespace engine
