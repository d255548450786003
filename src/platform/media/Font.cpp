/*
 * Measures and draws the glyphs of one font face through SDL_ttf. The face is opened twice: one
 * handle stays at the measuring size without hinting and answers `Advance` and `Kerning`, the
 * other changes size as `Rasterize` asks. Drawing therefore never disturbs the measures.
 * `Rasterize` changes the drawing handle and its remembered size, so it is not const.
 */
#include "platform/media/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

/// The library measures in whole pixels, so measures are taken from a very large size.
constexpr int kMeasuringSize = 1000;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const std::filesystem::path& file, int face) {
    FontHandle font(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, face), TTF_CloseFont);
    if (!font) throw std::runtime_error(fmt::format("Cannot open the font {}: {}", file.string(), TTF_GetError()));
    return font;
}

// Steps by the pitch, as a row in memory may be longer than the surface is wide.
const std::uint8_t* Row(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
}

// Finds the box around all non-zero pixels, with `right` and `bottom` one past the ink. Ink in
// columns 2 to 6 with the pen at 0 gives width 5 and left 2; a top row of 5 under a baseline of 20
// gives top 15. A glyph without ink, such as a space, comes back empty.
GlyphBitmap Trim(const SDL_Surface& surface, int penX, int baseline) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const std::uint8_t* row = Row(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    GlyphBitmap glyph{right - left, bottom - top, left - penX, baseline - top};
    for (int y = top; y < bottom; ++y) {
        glyph.coverage.insert(glyph.coverage.end(), Row(surface, y) + left, Row(surface, y) + right);
    }
    return glyph;
}

/// The library counts its users.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

}  // namespace

struct Font::Handles {
    Handles(const std::filesystem::path& file, int face) : measuring(Open(file, face)), drawing(Open(file, face)) {
        TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
    }

    // Must stay the first member: the library is then started before the fonts are opened, and
    // shut down after they are closed.
    Library library;
    FontHandle measuring;
    FontHandle drawing;
    int drawingSize = kMeasuringSize;
};

Font::Font(const std::filesystem::path& file, int face) : handles(std::make_unique<Handles>(file, face)) {}

Font::~Font() = default;

bool Font::Has(char32_t code) const {
    return TTF_GlyphIsProvided32(handles->measuring.get(), code) != 0;
}

float Font::Advance(char32_t code) const {
    int advance = 0;
    TTF_GlyphMetrics32(handles->measuring.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    // At 1000 pixels to the em, an advance of 556 becomes 0.556 em.
    return static_cast<float>(advance) / kMeasuringSize;
}

float Font::Kerning(char32_t before, char32_t code) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(handles->measuring.get(), before, code)) / kMeasuringSize;
}

GlyphBitmap Font::Rasterize(char32_t code, int pixelSize) {
    TTF_Font* font = handles->drawing.get();
    // The size is set only when it differs from that of the last glyph, so a run of glyphs at one
    // size sets it once.
    if (std::exchange(handles->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    // A shaded surface holds palette indices, and these are the coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface grows to the left and upwards for ink that lies outside the line.
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, &maxY, nullptr);
    // With a `minX` of -3 the pen stands in column 3 of the surface, and ink starting in column 0
    // gets left -3 again. Likewise the baseline moves down when the ink rises above the ascent.
    return Trim(*surface, std::max(0, -minX), std::max(TTF_FontAscent(font), maxY));
}

}  // namespace platform
