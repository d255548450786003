#pragma once

#include <vector>

#include "game/widgets/Basics.h"

namespace game::ui {

struct Tab {
    /// What scripts tap.
    std::string name;
    Words label;
    std::string icon;
};

/// A row of tabs of which one is chosen, at first the first.
class TabBar : public Component {
public:
    /// Changes the look alone; `onSelect` hears only of the player's taps.
    void Select(int index);
    /// For a badge or a tutorial's hand.
    Node& TabNode(int index) const { return *GetNode().Children().at(index); }
};

TabBar& AddTabs(Node& parent, const std::vector<Tab>& tabs, const std::function<void(int)>& onSelect,
                float tabWidth = 300);

}  // namespace game::ui
