#pragma once

#include <vector>

#include "engine/ui/LayoutContent.h"

namespace engine {

struct LayoutOptions {
    float spacing = 0;
    Insets padding;
    /// Where the children lie in the room there is, as an anchor.
    Vec2 align = anchor::kCentre;
};

/// Keeps a child of a row, column or grid where it was put, as a stretched child is kept.
class OutOfLayout : public Component {};

/// Places the active children of its node, at the end of any frame in which one came, went or changed its size. A
/// side of the node left at 0 follows the content. Scale is not counted, so a child can bounce without moving others.
class LayoutGroup : public Component, public LayoutContent {
public:
    explicit LayoutGroup(const LayoutOptions& options = {}) : options(options) {}

    void SetOptions(const LayoutOptions& newOptions);
    /// Brings the places up to date now, for code that must read them in the frame it built them in.
    void Refresh();
    void FitContent(Vec2 room) override;

protected:
    struct Item {
        Node* node = nullptr;
        LayoutContent* content = nullptr;
        Rect extent;  ///< About the node's pivot.
        Vec2 corner;  ///< Where its top left corner goes, right and down from that of the content.

        Vec2 Size() const { return extent.Size(); }
        void Fit(Vec2 room);
    };

    /// Fits the items, sets their corners and returns the size of them all. `room` has 0 for a side without limit.
    virtual Vec2 Arrange(std::vector<Item>& items, Vec2 room) = 0;
    /// Sets the items side by side along `axis`, (1, 0) or (0, 1).
    Vec2 LineUp(std::vector<Item>& items, Vec2 axis) const;
    /// The alignment as shares from the left and from the top.
    Vec2 AlignFromTopLeft() const { return {options.align.x, 1 - options.align.y}; }

    LayoutOptions options;

private:
    void LateUpdate() override { Refresh(); }
    void ArrangeIfChanged();
    void CollectItems();
    void Place(Vec2 contentSize);

    std::vector<Item> placed;
    Vec2 givenRoom;
    Vec2 arrangedSize;
    std::optional<unsigned> arrangedVersion;
};

/// From left to right. Texts give way when the row is too full.
class Row : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;
    bool YieldsWidth() const override { return IsWidthOpen(); }

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) override;
};

/// From top to bottom. Texts wrap at the column's width.
class Column : public LayoutGroup {
public:
    using LayoutGroup::LayoutGroup;
    bool YieldsWidth() const override { return IsWidthOpen(); }

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) override;
};

/// Row after row, in cells as large as the largest child. A last row that is not full is aligned like the whole.
class Grid : public LayoutGroup {
public:
    explicit Grid(int columns, const LayoutOptions& options = {})
        : LayoutGroup(options), columns(std::max(columns, 1)) {}

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) override;

    int columns;
};

}  // namespace engine
