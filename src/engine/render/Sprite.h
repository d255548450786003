#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

/// A picture within a texture. Those of the atlases last as long as the application.
struct Sprite {
    std::string name;
    Texture* texture = nullptr;
    /// The same texture at half the size, if there is one.
    Texture* smallTexture = nullptr;
    /// Texture coordinates: `min` goes with the bottom left corner of `bounds`, `max` with the top right.
    Rect uv{{0, 1}, {1, 0}};
    /// In canvas pixels about the pivot.
    Rect bounds;
    /// The borders that keep their size when the sprite is stretched.
    Insets slice;
    /// No texel lets anything through, so that it can be drawn without blending.
    bool opaque = false;

    Vec2 Size() const { return bounds.Size(); }
    bool IsSliced() const { return slice != Insets{}; }
};

/// The sprite "a/b/x" is the group x of the sheet assets/art/a/b.svg. A missing one is logged once and gives null;
/// an empty name gives null.
const Sprite* GetSprite(std::string_view name);
bool HasSprite(std::string_view name);

}  // namespace engine
