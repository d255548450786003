/*
 * Fits a tap box to the images that show under a node, frame by frame, and passes taps on to the
 * area that owns it. AddDrawn walks the subtree, Drawn returns the union in the node's own pixels,
 * and LateUpdate turns that into a box. With an empty owner the tap handlers do nothing.
 */
#include "game/kitchen/PartTapArea.h"

#include "engine/render/Image.h"
#include "game/widgets/Style.h"

namespace game {
namespace {

// A node that is inactive or has no alpha ends the walk for its whole subtree, so visible children
// below it add nothing.
void AddDrawn(const Node& node, const Affine& toArea, Rect& drawn) {
    if (!node.IsActive() || node.Alpha() <= 0) return;
    for (const auto& component : node.Components()) {
        const auto* image = dynamic_cast<const Image*>(component.get());
        if (!image || !image->IsActiveAndEnabled() || !image->GetSprite()) continue;
        const Rect own = (toArea * node.PixelTransform()).Bounds(image->DrawnRect());
        drawn = drawn.IsEmpty() ? own : drawn.Union(own);
    }
    for (const auto& child : node.Children()) AddDrawn(*child, toArea, drawn);
}

}  // namespace

Rect PartTapArea::Drawn() const {
    Rect drawn;
    AddDrawn(GetNode(), GetNode().PixelTransform().Inverse(), drawn);
    return drawn;
}

// Followed in every frame, as the pictures come, go, change and move about under the node.
void PartTapArea::LateUpdate() {
    const Rect drawn = Drawn();
    if (drawn.IsEmpty()) {
        SetBox({});
        return;
    }
    const Vec2 size = drawn.Size();
    // Each side grows to the least tap size on its own, about the centre of the pictures.
    SetBox({std::max(size.x, ui::kLeastTapSize), std::max(size.y, ui::kLeastTapSize)}, drawn.Centre());
}

void PartTapArea::OnPress(const Pointer&) {
    if (owner) owner->pressed.Emit();
}

void PartTapArea::OnRelease(const Pointer&) {
    if (owner) owner->released.Emit();
}

void PartTapArea::OnClick(const Pointer&) {
    if (owner) owner->clicked.Emit();
}

}  // namespace game
