#pragma once

#include "bake/Bitmap.h"
#include "bake/Sheet.h"

namespace bake {

/// A rectangle in canvas pixels from a sprite's origin, y downwards.
struct Bounds {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A drawing turned into pixels (premultiplied), trimmed to its ink or cut to its box.
struct Sprite {
    std::string id;
    Bitmap bitmap;
    Bounds bounds;
    std::optional<Four> slice;
};

/// Throws std::runtime_error, naming the sprite, for one that is malformed, has no ink or is too large.
std::vector<Sprite> RenderSprites(const Sheet& sheet);

}  // namespace bake
