/*
 * Arranging runs in steps: CollectItems lists the children, Arrange fits them and sets corners
 * relative to the content, the node takes the content's size on its open sides, and Place turns
 * corners into positions. Nothing is done while the node's layout version and size are as the last
 * pass left them. Refresh hands a change of size on to the parent's group.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Screen.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

/// The share of its width that a text keeps however full its row is.
constexpr float kLeastYield = 0.1f;

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

void LayoutGroup::Item::Fit(Vec2 room) {
    if (content) content->FitContent(room);
    // An image node without a size counts as large as its sprite is drawn.
    const Image* natural = node->Size() == Vec2{} ? node->Get<Image>() : nullptr;
    extent = natural && natural->GetSprite() ? natural->DrawnRect() : node->LocalRect();
}

void LayoutGroup::SetOptions(const LayoutOptions& newOptions) {
    options = newOptions;
    arrangedVersion.reset();
}

void LayoutGroup::Refresh() {
    const Vec2 before = GetNode().Size();
    ArrangeIfChanged();
    // The group above may have had its turn in this frame already.
    const Node* parent = GetNode().Size() == before ? nullptr : GetNode().Parent();
    if (LayoutGroup* outer = parent ? parent->Get<LayoutGroup>() : nullptr) outer->Refresh();
}

void LayoutGroup::FitContent(Vec2 room) {
    if (std::exchange(givenRoom, room) != room) arrangedVersion.reset();
    ArrangeIfChanged();
}

void LayoutGroup::ArrangeIfChanged() {
    Node& node = GetNode();
    if (arrangedVersion == node.LayoutVersion() && arrangedSize == node.Size()) return;

    const bool fitsContent = NoteOpenSides(node);
    const Vec2 padding = options.padding.Total();
    CollectItems();
    // A fixed side limits the items by the node's own size, an open side by the room given from
    // outside.
    const Vec2 contentSize = Arrange(placed, Larger(WithOpenSides(node.Size(), givenRoom) - padding, {}));
    if (fitsContent) node.SetSize(WithOpenSides(node.Size(), contentSize + padding));
    Place(contentSize);
    // Read after SetSize and Place, so that this pass's own changes do not set off another.
    arrangedVersion = node.LayoutVersion();
    arrangedSize = node.Size();
}

void LayoutGroup::CollectItems() {
    placed.clear();
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive() || child->IsBeingDestroyed() || child->IsStretched() || child->Get<OutOfLayout>())
            continue;
        placed.push_back({child.get(), child->Get<LayoutContent>()});
    }
}

void LayoutGroup::Place(Vec2 contentSize) {
    const Rect area = GetNode().LocalRect();
    const Vec2 slack = area.Size() - options.padding.Total() - contentSize;
    const Vec2 start = Vec2{options.padding.left, options.padding.top} + slack * AlignFromTopLeft();
    for (const Item& item : placed) {
        // Corners count downwards but y grows upwards, hence the -1.
        const Vec2 corner = area.At(anchor::kTopLeft) + (start + item.corner) * Vec2{1, -1};
        const Vec2 pivot = corner - item.extent.At(anchor::kTopLeft);
        item.node->SetPosition(GetNode().IsOnCanvas() ? pivot - area.At(item.node->Anchor()) : CanvasToWorld(pivot));
    }
}

Vec2 LayoutGroup::LineUp(std::vector<Item>& items, Vec2 axis) const {
    const Vec2 across{axis.y, axis.x};
    Vec2 thickness;
    for (const Item& item : items) thickness = Larger(thickness, item.Size() * across);
    Vec2 length;
    for (Item& item : items) {
        if (&item != items.data()) length += axis * options.spacing;
        // Alignment acts across the axis only: in a row 100 high, an item 40 high with align.y 0.5
        // starts (100 - 40) * 0.5 = 30 down.
        item.corner = length + (thickness - item.Size()) * AlignFromTopLeft() * across;
        length += item.Size() * axis;
    }
    return length + thickness;
}

Vec2 Row::Arrange(std::vector<Item>& items, Vec2 room) {
    const auto yields = [](const Item& item) { return item.content && item.content->YieldsWidth(); };
    float yielding = 0;
    for (Item& item : items) {
        // The first fit has no width limit, to learn the natural widths.
        item.Fit({0, room.y});
        if (yields(item)) yielding += item.Size().x;
    }
    const Vec2 size = LineUp(items, {1, 0});
    if (room.x == 0 || size.x <= room.x || yielding == 0) return size;

    // Only yielding items shrink, all by one factor: 400 wide in a room of 300 with 200 yielding
    // gives 1 - 100 / 200 = 0.5, so those 200 are given 100.
    const float kept = std::max(1 - (size.x - room.x) / yielding, kLeastYield);
    for (Item& item : items) {
        if (yields(item)) item.Fit({item.Size().x * kept, room.y > 0 ? room.y : size.y});
    }
    return LineUp(items, {1, 0});
}

Vec2 Column::Arrange(std::vector<Item>& items, Vec2 room) {
    for (Item& item : items) item.Fit({room.x, 0});
    return LineUp(items, {0, 1});
}

Vec2 Grid::Arrange(std::vector<Item>& items, Vec2) {
    if (items.empty()) return {};
    Vec2 cell;
    for (Item& item : items) {
        item.Fit({});
        cell = Larger(cell, item.Size());
    }
    const Vec2 gap{options.spacing, options.spacing};
    const int count = static_cast<int>(items.size());
    const int widest = std::min(count, columns);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Empty cells in this row: 7 items in 3 columns leave 2 in the last, and align.x 0.5 moves
        // its one item a cell to the right.
        const int vacant = widest - std::min(columns, count - row * columns);
        const Vec2 slot = Vec2{i % columns, row} + Vec2{vacant, 0} * options.align.x;
        items[i].corner = slot * (cell + gap) + (cell - items[i].Size()) / 2;
    }
    // Rows are rounded up, (7 + 2) / 3 = 3, and the gap after the last cell is taken off.
    return Vec2{widest, (count + columns - 1) / columns} * (cell + gap) - gap;
}

}  // namespace engine
