/*
 * Rasterises each glyph once per size and outline, packs it into rows on texture pages and
 * remembers where it lies. `Find` fills the atlas on demand; `Prepare` is the one place that
 * empties it, and the new generation number tells holders of earlier glyphs to look them up again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Time.h"
#include "engine/text/GlyphOutline.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
/// Clear pixels around each glyph, so that filtering neither cuts its edge nor picks up its neighbour.
constexpr int kBorder = 1;
// Not a hard limit: `Pack` still adds a fifth page, which makes the atlas due for clearing.
constexpr size_t kMostPages = 4;
/// A screen that really needs more pages must not rasterise all its text in every frame.
constexpr double kLeastSecondsBetweenClears = 20;

}  // namespace

unsigned GlyphAtlas::Prepare() {
    // Later calls in a frame return here, so glyphs already found for that frame keep their
    // textures.
    if (std::exchange(preparedInFrame, Time::Frame()) == Time::Frame()) return generation;
    if (stale || (pages.size() > kMostPages && Time::RealNow() - clearedAt > kLeastSecondsBetweenClears)) {
        glyphs.clear();
        pages.clear();
        stale = false;
        clearedAt = Time::RealNow();
        ++generation;
    }
    return generation;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(Typeface& typeface, char32_t code, int pixelSize, float outline) {
    const std::tuple key(code, pixelSize, outline);
    if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
    const platform::GlyphBitmap bitmap = typeface.Rasterize(code, pixelSize);
    // Outlines scale with the text: 0.1 em at 40 pixels is 4 pixels. Map references survive later
    // insertions, so the result holds until the next clear.
    return glyphs[key] = Pack(outline > 0 ? GlyphOutline(bitmap, outline * static_cast<float>(pixelSize)) : bitmap);
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const platform::GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * kBorder;
    const int height = bitmap.height + 2 * kBorder;
    // The empty result is remembered too, so a space is not rasterised again.
    if (bitmap.coverage.empty() || width > kPageSize || height > kPageSize) return {};

    // At `rowX` 1000 a glyph 30 wide would end at 1030, past 1024, so a new row starts below the
    // tallest glyph of this one.
    if (rowX + width > kPageSize) {
        rowY += std::exchange(rowHeight, 0);
        rowX = 0;
    }
    // An empty list also resets the row position left over from before a clear.
    if (pages.empty() || rowY + height > kPageSize) {
        pages.push_back(std::make_unique<Texture>(platform::Bitmap(kPageSize, kPageSize, {255, 255, 255, 0})));
        rowX = rowY = rowHeight = 0;
    }

    platform::Bitmap& page = pages.back()->Edit();
    const std::uint8_t* coverage = bitmap.coverage.data();
    for (int y = 0; y < bitmap.height; ++y) {
        platform::Rgba* row = &page.At(rowX + kBorder, rowY + kBorder + y);
        for (int x = 0; x < bitmap.width; ++x) row[x].a = *coverage++;
    }

    // Bounds run upwards, page rows downwards, hence the swapped v. With `top` 20 and 25 rows,
    // `height` is 27 and the bounds go from -6 to 21, a clear pixel beyond the ink at either end.
    const Vec2 bottomLeft{bitmap.left - kBorder, bitmap.top + kBorder - height};
    const Glyph glyph{pages.back().get(),
                      {bottomLeft, bottomLeft + Vec2{width, height}},
                      {Vec2{rowX, rowY + height} / kPageSize, Vec2{rowX + width, rowY} / kPageSize}};
    rowX += width;
    rowHeight = std::max(rowHeight, height);
    return glyph;
}

}  // namespace engine
