#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

/// Goes on the node of a shade that covers the whole display, such as a modal panel's, after the graphic that draws
/// the shade. While the shade is fully shown, all that lies beneath it is shown as one picture with the shade in it,
/// taken from the display, instead of being drawn again in every frame. The shade hides what lies beneath, so its
/// motion stops there; anything else that changes beneath, such as a sprite, a text, a colour or a shape that comes
/// or goes, takes a new picture within a second.
class HeldBackdrop final : public Graphic {
public:
    /// The painter draws the picture itself.
    void Draw(Painter&) override {}

private:
    friend class Painter;

    std::unique_ptr<Texture> picture;
    /// The look of what lies beneath in the picture, and the real time at which it was taken.
    std::uint64_t pictured = 0;
    double taken = 0;
};

}  // namespace engine
