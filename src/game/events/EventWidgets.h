#pragma once

#include <functional>
#include <string>

#include "game/widgets/Widgets.h"

namespace game {

/// Calls `refresh` when the node is shown, and then whenever the wall clock's second changes.
void EachSecond(Node& node, Action refresh);
/// A chip with a clock on it that keeps showing what `text` answers.
Node& AddLiveClock(Node& parent, std::function<std::string()> text, float width = 300);

/// A button on an edge of the map, with a red dot.
struct DockButton {
    /// It starts hidden. Scripts tap it by `name`.
    static DockButton AddTo(Node& dock, std::string name, std::string_view icon, const ui::Words& caption,
                            Action onClick);

    /// Lays a count-down across the foot of a button that has no caption.
    void AddClock(std::function<std::string()> text) const;

    /// The column of the button and whatever hangs under it.
    Ref<Node> node;
    Ref<Node> face;
    Ref<ui::Badge> noti;
};

/// Brings a button of the events' dock out for the first time, and has the player tap it.
void IntroduceButton(const DockButton& button, std::string textKey, Action onTap);
/// The chef says something about `focus`; any tap goes on to `then`, unless `focus` is gone.
void ShowHint(std::string textKey, Node& focus, Action then);

}  // namespace game
