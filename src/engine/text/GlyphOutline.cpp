#include "engine/text/GlyphOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kFull = 255;

bool IsInterior(const platform::GlyphBitmap& glyph, int x, int y) {
    if (x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1) return false;
    const std::uint8_t* pixel = &glyph.coverage[y * glyph.width + x];
    return (pixel[0] & pixel[-1] & pixel[1] & pixel[-glyph.width] & pixel[glyph.width]) == kFull;
}

/// For each offset in a square, the coverage that the outline has there around a pixel that the glyph barely touches.
/// It runs on past full and empty, because the pixel's own coverage is added before it is clamped.
std::vector<int> Brush(float radius, int reach) {
    std::vector<int> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) brush.push_back(static_cast<int>((radius - std::hypot(x, y)) * kFull));
    }
    return brush;
}

}  // namespace

platform::GlyphBitmap GlyphOutline(const platform::GlyphBitmap& glyph, float radius) {
    if (glyph.coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    const int side = 2 * reach + 1;
    const std::vector<int> brush = Brush(radius, reach);

    platform::GlyphBitmap grown{glyph.width + 2 * reach, glyph.height + 2 * reach, glyph.left - reach,
                                glyph.top + reach};
    grown.coverage.resize(static_cast<std::size_t>(grown.width) * grown.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int coverage = glyph.coverage[y * glyph.width + x];
            if (coverage == 0) continue;
            std::uint8_t* corner = &grown.coverage[y * grown.width + x];
            if (IsInterior(glyph, x, y)) {
                corner[reach * grown.width + reach] = kFull;
                continue;
            }
            const int* dab = brush.data();
            for (int row = 0; row < side; ++row, corner += grown.width) {
                for (int column = 0; column < side; ++column) {
                    const int value = *dab++ + coverage;
                    if (value > corner[column]) corner[column] = static_cast<std::uint8_t>(std::min(value, kFull));
                }
            }
        }
    }
    return grown;
}

}  // namespace engine
