#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

struct BarOptions {
    Vec2 size{480, 56};
    Hue hue = Hue::Green;
    /// A sprite over the left end.
    std::string icon;
};

/// A bar that fills from the left, with a text across it.
class ProgressBar : public Component {
public:
    ProgressBar(Image& fill, Text& label) : fill(fill), label(label) {}

    /// From 0 to 1.
    float Value() const { return value; }
    ProgressBar& SetValue(float share);
    Tween& FillTo(float share, float seconds = 0.4f);
    /// Sets the fill, and the text to "3/10".
    ProgressBar& SetProgress(int done, int goal);
    ProgressBar& SetHue(Hue hue);
    Text& Label() const { return label; }

private:
    void Show(float share);

    Image& fill;
    Text& label;
    float value = 0;
};

ProgressBar& AddProgressBar(Node& parent, const BarOptions& options = {});

}  // namespace game::ui
