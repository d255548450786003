#pragma once

#include "engine/render/Graphic.h"

namespace engine {

/// Goes on the node of a shade that covers the whole display, such as a modal panel's, after the graphic that draws
/// the shade. While the shade is fully shown, the painter shows all that lies beneath it as one picture with the shade
/// in it, instead of drawing it again in every frame. The shade hides what lies beneath, so its motion stops there;
/// anything else that changes beneath, such as a sprite, a text, a colour or a shape that comes or goes, takes a new
/// picture within a second.
class HeldBackdrop final : public Graphic {
public:
    /// It only marks the shade.
    void Draw(Painter&) override {}
};

}  // namespace engine
