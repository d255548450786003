#pragma once

#include "engine/input/TapArea.h"
#include "game/widgets/Style.h"

namespace game::ui {

/// A modal page: a shade that swallows taps all over the screen, and a body that pops in and out above it. A `Panel`
/// has one; a controller with several pages can add more with `AddPopup`.
class Popup : public Component {
public:
    static constexpr float kDisappearSeconds = 0.2f;

    /// As large as the canvas. What is added to it pops in and out.
    Node& Body() const { return *body; }
    /// Its `clicked` is a tap beside the body.
    TapArea& Shade() const { return *shade; }

    /// Shows the page, in front of any other.
    void Appear();
    /// The body takes no more taps. Once it is gone, the page is deactivated and `then` is called.
    void Disappear(Action then = {});
    /// Deactivates the page now, with no animation.
    void Vanish();
    /// From the start of `Disappear` until the page appears again.
    bool IsLeaving() const { return leaving; }

private:
    friend Popup& AddPopup(Node& parent, std::string name);

    void RiseAboveOthers();

    Ref<Node> body;
    Ref<TapArea> shade;
    bool leaving = false;
};

/// On a canvas of its own, and hidden until it appears.
Popup& AddPopup(Node& parent, std::string name);

/// Whether a page shows that is not leaving.
bool IsAnyPopupStaying();

}  // namespace game::ui
