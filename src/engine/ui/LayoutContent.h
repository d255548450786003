#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A component that can size its node to what it holds: a text, or a row, column or grid. It does so on the open
/// sides, which are those that the node's size was left at 0 for.
class LayoutContent {
public:
    /// `room` is the most that the node should take; 0 sets no limit on that side.
    virtual void FitContent(Vec2 room) = 0;
    /// Whether it can make do with less width in a row that is too full.
    virtual bool YieldsWidth() const { return false; }

protected:
    ~LayoutContent() = default;

    /// Returns whether any side is open.
    bool NoteOpenSides(const Node& node) {
        widthOpen = !node.IsStretched() && (widthOpen || node.Size().x == 0);
        heightOpen = !node.IsStretched() && (heightOpen || node.Size().y == 0);
        return widthOpen || heightOpen;
    }
    bool IsWidthOpen() const { return widthOpen; }
    /// `size`, with its open sides taken from `open`.
    Vec2 WithOpenSides(Vec2 size, Vec2 open) const {
        return {widthOpen ? open.x : size.x, heightOpen ? open.y : size.y};
    }

private:
    bool widthOpen = false;
    bool heightOpen = false;
};

}  // namespace engine
