#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/Texture.h"

namespace engine {

/// Keeps a picture of all that lies beneath its node while none of it changes, and shows that picture in its place: one
/// layer at a texel a pixel instead of many that overlap. When anything beneath changes, it is drawn directly again
/// until it has stood still for a frame, so nothing is ever shown out of date. The picture is read back from the
/// display, so only a layer that is drawn first in its frame has one, and only where its shapes overlap enough to save
/// drawing. What lies beneath must share the node's layer and depth.
class StillLayer final : public Graphic {
public:
    /// The painter draws the layer itself.
    void Draw(Painter&) override {}

private:
    friend class Painter;

    std::unique_ptr<Texture> picture;
    platform::PixelRect area;
    /// Digests of what was drawn: into the picture, and in the last frame.
    std::uint64_t pictured = 0;
    std::uint64_t lastDrawn = 0;
};

}  // namespace engine
