#pragma once

#include "engine/core/Math.h"

namespace engine {

/// How a text looks. Sizes are in canvas pixels.
struct TextStyle {
    float size = 40;
    Color color;
    /// Where the lines lie in the node's rectangle, as an anchor: `anchor::kLeft`, `anchor::kTop` and so on.
    Vec2 align{0.5, 0.5};
    /// No outline while it is transparent.
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.12f;  ///< In ems.
    float shadow = 0.05f;        ///< How far the outline is dropped, in ems.
    /// A text that does not fit shrinks, but not below this.
    float minSize = 20;
    bool wrap = true;
    float lineHeight = 1.2f;  ///< In ems.
    /// Whether tags count as markup. See RichText.
    bool rich = true;

    constexpr bool HasOutline() const { return outlineColor.a > 0; }
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
