/*
 * Draws the contact sheet in two passes: the first sets the cells out in rows and so finds the
 * size of the picture, the second paints them with cairo. The cells point into `sprites`, which
 * must not grow or move in between. The sprites' pixels must still be premultiplied, as cairo
 * reads them in place.
 */
#include "bake/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "bake/Canvas.h"

namespace bake {
namespace {

constexpr double kWidth = 1800;
constexpr double kTallestSprite = 1000;
constexpr double kGap = 16;
constexpr double kLineHeight = 15;
constexpr double kLetterWidth = 7.5;
constexpr double kNarrowestCell = 64;
constexpr double kCrossArm = 5;

struct Cell {
    Sprite* sprite;
    double x, y, zoom;
};

void DrawCell(cairo_t* context, const Cell& cell) {
    Sprite& sprite = *cell.sprite;
    const Bounds& bounds = sprite.bounds;
    const std::string size =
        std::to_string(std::lround(bounds.width)) + " x " + std::to_string(std::lround(bounds.height));
    cairo_save(context);
    // From here on the origin is the top left corner of the sprite's picture, and the two lines of
    // text stand above it at negative y.
    cairo_translate(context, cell.x, cell.y + 2 * kLineHeight);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_move_to(context, 0, -kLineHeight - 4);
    cairo_show_text(context, sprite.id.c_str());
    cairo_set_source_rgba(context, 1, 1, 1, 0.6);
    cairo_move_to(context, 0, -4);
    cairo_show_text(context, size.c_str());

    cairo_scale(context, cell.zoom, cell.zoom);
    cairo_save(context);
    // Brings bitmap pixels to the units of the bounds: 200 pixels for a width of 100 are drawn at
    // 0.5. The inner restore drops this scale but keeps the zoom, so that the cross can be placed
    // in those units.
    cairo_scale(context, bounds.width / sprite.bitmap.width, bounds.height / sprite.bitmap.height);
    const Canvas source(sprite.bitmap);
    cairo_set_source_surface(context, source.Surface(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);

    // The pivot is the origin of the bounds: with `bounds.x` at -20 it lies 20 from the left edge.
    // One outside the picture gets no cross.
    if (bounds.x <= 0 && bounds.y <= 0 && bounds.x + bounds.width >= 0 && bounds.y + bounds.height >= 0) {
        cairo_set_source_rgba(context, 1, 0, 1, 0.7);
        cairo_rectangle(context, -bounds.x - kCrossArm, -bounds.y - 0.5, 2 * kCrossArm, 1);
        cairo_rectangle(context, -bounds.x - 0.5, -bounds.y - kCrossArm, 1, 2 * kCrossArm);
        cairo_fill(context);
    }
    cairo_restore(context);
}

}  // namespace

Bitmap DrawContactSheet(std::vector<Sprite> sprites) {
    std::vector<Cell> cells;
    double x = kGap, y = kGap, right = 0, bottom = 0;
    for (Sprite& sprite : sprites) {
        // Shrinks but never enlarges: a sprite 3536 wide gets at most (1800 - 32) / 3536 = 0.5.
        const double zoom =
            std::min({1.0, (kWidth - 2 * kGap) / sprite.bounds.width, kTallestSprite / sprite.bounds.height});
        const double width =
            std::floor(std::max({sprite.bounds.width * zoom, sprite.id.size() * kLetterWidth, kNarrowestCell}));
        // `bottom` is that of the lowest cell so far, so a new row clears even the tallest sprite
        // above it.
        if (x + width + kGap > kWidth) {
            x = kGap;
            y = bottom;
        }
        cells.push_back({&sprite, x, y, zoom});
        x += width + kGap;
        right = std::max(right, x);
        bottom = std::max(bottom, std::ceil(y + 2 * kLineHeight + sprite.bounds.height * zoom + kGap));
    }

    Bitmap picture(static_cast<int>(right), static_cast<int>(bottom));
    const Canvas canvas(picture);
    cairo_set_source_rgb(canvas.Context(), 0.42, 0.52, 0.58);
    cairo_paint(canvas.Context());
    cairo_select_font_face(canvas.Context(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.Context(), kLineHeight - 1);
    for (const Cell& cell : cells) DrawCell(canvas.Context(), cell);
    // Makes cairo finish pending drawing into the pixels before they are handed out.
    cairo_surface_flush(canvas.Surface());
    return picture;
}

}  // namespace bake
