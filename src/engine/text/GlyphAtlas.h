#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Typeface.h"

namespace engine {

/// The glyphs drawn so far, each at the size it has on the display, packed in rows onto a few textures.
class GlyphAtlas {
public:
    struct Glyph {
        Texture* texture = nullptr;  ///< Null for a glyph without ink.
        Rect bounds;                 ///< In display pixels from the pen.
        Rect uv;
    };

    /// The glyph, or its outline when `outline` (in ems) is above 0.
    const Glyph& Find(Typeface& typeface, char32_t code, int pixelSize, float outline);

    /// To be called before drawing. It starts afresh, between two frames, when the atlas has grown large or stale.
    /// Glyphs found earlier are valid for as long as the returned number stays the same.
    unsigned Prepare();
    void MarkStale() { stale = true; }

private:
    Glyph Pack(const platform::GlyphBitmap& bitmap);

    std::map<std::tuple<char32_t, int, float>, Glyph> glyphs;
    std::vector<std::unique_ptr<Texture>> pages;
    int rowX = 0;
    int rowY = 0;
    int rowHeight = 0;
    unsigned generation = 1;
    std::uint64_t preparedInFrame = 0;
    double clearedAt = 0;
    bool stale = false;
};

}  // namespace engine
