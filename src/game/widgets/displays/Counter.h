#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// Runs the number in a text from one value to another. `prefix` goes before it, as the "+" of "+164".
Tween& CountUp(Text& text, int from, int to, float seconds = 0.6f, std::string prefix = {});

/// A chip with an icon and an amount, as the currencies are shown.
class Counter : public Component {
public:
    Counter(Text& text, Image& icon) : text(text), icon(icon) {}

    int Value() const { return value; }
    void SetValue(int amount);
    /// Counts there from what is shown now, with a bounce of the icon.
    void CountTo(int amount, float seconds = 0.6f);
    /// For an amount that is not a plain number, such as "5/5".
    Text& Label() const { return text; }
    /// Where rewards fly to.
    Image& Icon() const { return icon; }

private:
    void Show(int amount);

    Text& text;
    Image& icon;
    int value = 0;
    int shown = 0;
};

/// With `onPlus` the chip has a green plus, and all of it can be tapped.
Counter& AddCounter(Node& parent, std::string name, std::string_view icon, Action onPlus = {}, float width = 300);

}  // namespace game::ui
