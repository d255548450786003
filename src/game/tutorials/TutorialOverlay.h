#pragma once

#include <optional>
#include <span>
#include <string>

#include "game/Prelude.h"
#include "game/widgets/guides/TutorialMask.h"

namespace game {

/// One hint over a frozen level: the chef says something and a spotlight shows what is meant. It takes one tap, on its
/// node "TutorialTarget", and goes.
class TutorialOverlay : public Component {
public:
    struct Hint {
        std::string textKey;
        /// In the world.
        std::optional<Rect> focus;
        /// The tap must land on the focus, where a hand shows it. Otherwise anywhere will do.
        bool wantsTapOnFocus = false;
        /// Only the second of two quick taps counts.
        bool wantsDoubleTap = false;
        /// Real seconds in which taps are ignored, so that a busy finger does not dismiss it unread.
        float armSeconds = 0;
        /// In the world: what the advice speaks of besides the focus, which the chef and his bubble keep clear of where
        /// they can.
        std::optional<Rect> keepClear;
        /// In the world: where the hand points, when not at the middle of the focus.
        std::optional<Vec2> handPoint;
    };

    static TutorialOverlay& Show(Node& parent, const std::string& name, const Hint& hint);

    Signal<> tapped;

private:
    /// What moves into place as the lesson comes, such as an order's board that grows, is lit as it stands then.
    void LateUpdate() override;
    void Light();
    void AddSpeaker(const Hint& hint);
    /// Stands the chef on `side`, -1 for the left, to speak at `speechY`; in a kitchen, where he hides no guest, order
    /// or focus, which may take him to the other side or another height. `focus` and `clearOf`, which holds it, are on
    /// the canvas. Gives the width of his bubble, which stops short of `clearOf`.
    float PlaceChef(float& side, float& speechY, const std::optional<Rect>& focus, std::span<const Rect> clearOf);
    void OnClick();

    bool wantsDoubleTap = false;
    double armedAt = 0;
    /// In the world: the focus with its margin, which the lit area grows from.
    std::optional<Rect> focusHole;
    double litUntil = 0;
    Ref<ui::TutorialMask> mask;
    std::optional<double> lastTap;
};

}  // namespace game
