/*
 * Builds a row of tappable tabs and repaints the whole row on a choice. A tap goes first to
 * `Select`, which changes the look, and then to the caller's `onSelect`; the bar itself keeps no
 * chosen index.
 */
#include "game/widgets/controls/TabBar.h"

#include "game/widgets/controls/EvenLabels.h"
#include "game/widgets/controls/PushButton.h"

namespace game::ui {
namespace {

constexpr float kTabHeight = 100;
constexpr float kFontSize = 38;

}  // namespace

void TabBar::Select(int index) {
    // Takes each child of the row for a tab with an `Image` and a `Text`, so nothing else may be
    // added to the row.
    for (int i = 0; i < std::ssize(GetNode().Children()); ++i) {
        const bool isChosen = i == index;
        TabNode(i).Get<Image>()->SetSprite(isChosen ? "ui/tab_on" : "ui/tab_off");
        TabNode(i).GetInChildren<Text>()->SetStyle(isChosen ? Outlined(kFontSize) : Plain(kFontSize));
    }
}

TabBar& AddTabs(Node& parent, const std::vector<Tab>& tabs, const std::function<void(int)>& onSelect, float tabWidth) {
    Node& row = EvenLabelSizes(AddRow(parent, 12)).SetName("Tabs");
    TabBar& bar = row.Add<TabBar>();
    for (int i = 0; i < std::ssize(tabs); ++i) {
        Node& tab = AddBox(row, {tabWidth, kTabHeight}, tabs[i].name);
        tab.Add<Image>();
        tab.Add<Row>(LayoutOptions{.spacing = 10, .padding = {20, 8, 20, 12}});
        if (!tabs[i].icon.empty()) AddIcon(tab, tabs[i].icon, 62);
        AddLabel(tab, tabs[i].label);
        MakeTappable(tab, [&bar, i, onSelect] {
            bar.Select(i);
            if (onSelect) onSelect(i);
        });
    }
    // The tabs have no sprite until this first call.
    bar.Select(0);
    return bar;
}

}  // namespace game::ui
