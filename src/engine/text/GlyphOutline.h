#pragma once

#include "platform/media/Font.h"

namespace engine {

/// The glyph grown by `radius` pixels in every direction, with round corners and a smooth edge.
platform::GlyphBitmap GlyphOutline(const platform::GlyphBitmap& glyph, float radius);

}  // namespace engine
