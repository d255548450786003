/*
 * Renders each drawing of a sheet through librsvg into a bitmap, and pairs it with its bounds in
 * canvas pixels. A drawing with a box is painted over exactly that area; one without is measured,
 * painted with a margin and cropped to its ink. Both paths paint through the same steps, which
 * write a new view into the SVG root for the area wanted. The helpers throw messages without a
 * name, and the outer loop puts the sprite's id in front.
 */
#include "bake/Sprite.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "bake/Canvas.h"

namespace bake {
namespace {

constexpr double kLongestSide = 16384;
constexpr int kPlainMargin = 2;
constexpr int kFilterMargin = 24;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

void ThrowIf(GError* error) {
    if (!error) return;
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

// Every filter works on a picture as large as the view, so the view is kept as small as the job allows.
Svg Parse(const Drawing& drawing, const Bounds& view) {
    std::ostringstream root;
    root << std::fixed << "<svg preserveAspectRatio='none' viewBox='" << view.x << ' ' << view.y << ' ' << view.width
         << ' ' << view.height << "'";
    // The drawing's text must begin with "<svg": those four characters give way to the new
    // opening, and the root's remaining attributes follow it. Without preserveAspectRatio='none',
    // a bitmap whose sides were rounded would get the view centred with thin gaps instead of
    // filled.
    const std::string text = root.str() + drawing.svg.substr(std::string_view("<svg").size());
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    ThrowIf(error);
    return svg;
}

Bitmap Paint(const Drawing& drawing, const Bounds& area) {
    const double density = drawing.density;
    const double width = std::round(area.width * density), height = std::round(area.height * density);
    // Written as a negated whole so that NaN, which fails every comparison, is refused too. A side
    // of 0.2 canvas pixels at density 2 rounds to 0 and is refused as well.
    if (!(width >= 1 && height >= 1 && width <= kLongestSide && height <= kLongestSide)) {
        throw std::runtime_error("its bounds are empty or far too large");
    }
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    const Canvas canvas(bitmap);
    const RsvgRectangle viewport = {0, 0, width, height};
    GError* error = nullptr;
    rsvg_handle_render_document(Parse(drawing, area).get(), canvas.Context(), &viewport, &error);
    ThrowIf(error);
    // Cairo may hold drawing back until a flush, and the pixels are read directly after this.
    cairo_surface_flush(canvas.Surface());
    return bitmap;
}

PixelRect RequireInk(const Bitmap& bitmap) {
    const PixelRect ink = bitmap.InkBounds();
    if (ink.width == 0) throw std::runtime_error("it has no ink");
    return ink;
}

/// The area of the shapes and their strokes, widened to whole baked pixels and by `margin` more.
Bounds Surround(const RsvgRectangle& shapes, double density, int margin) {
    // With x 1.3, width 10, density 2 and margin 2, the edges go from 2.6 and 22.6 to 0 and 25
    // baked pixels, so the area is 12.5 canvas pixels wide.
    const double left = std::floor(shapes.x * density) - margin, top = std::floor(shapes.y * density) - margin;
    const double right = std::ceil((shapes.x + shapes.width) * density) + margin;
    const double bottom = std::ceil((shapes.y + shapes.height) * density) + margin;
    return {left / density, top / density, (right - left) / density, (bottom - top) / density};
}

// Geometry does not tell how far a blur spreads, so the margin grows until the ink stays clear of the edges.
Sprite RenderTrimmed(const Drawing& drawing) {
    const RsvgRectangle viewport = {0, 0, 1, 1};
    RsvgRectangle shapes{};
    GError* error = nullptr;
    // A view and a viewport of the same size make the scale 1, so the shapes come back in canvas
    // pixels.
    rsvg_handle_get_geometry_for_layer(Parse(drawing, {0, 0, 1, 1}).get(), nullptr, &viewport, &shapes, nullptr,
                                       &error);
    ThrowIf(error);

    const double density = drawing.density;
    // Margins are in baked pixels and run 2, 6, 18 or 24, 72, 216. If the ink keeps touching an
    // edge, the size limit in Paint ends the loop by throwing.
    for (int margin = drawing.svg.find("<filter") == std::string::npos ? kPlainMargin : kFilterMargin;; margin *= 3) {
        const Bounds area = Surround(shapes, density, margin);
        const Bitmap bitmap = Paint(drawing, area);
        const PixelRect ink = RequireInk(bitmap);
        if (ink.x == 0 || ink.y == 0 || ink.x + ink.width == bitmap.width || ink.y + ink.height == bitmap.height)
            continue;
        // Ink is counted in baked pixels from the area's corner, hence the division: ink.x 3 at
        // density 2 moves the left edge by 1.5.
        const Bounds bounds = {area.x + ink.x / density, area.y + ink.y / density, ink.width / density,
                               ink.height / density};
        return {drawing.id, bitmap.Cropped(ink), bounds, drawing.slice};
    }
}

Sprite RenderBoxed(const Drawing& drawing) {
    const auto [x, y, width, height] = *drawing.box;
    const Bounds bounds = {x, y, width, height};
    Bitmap bitmap = Paint(drawing, bounds);
    // Called just for its check: empty space inside the box stays in the bitmap.
    RequireInk(bitmap);
    return {drawing.id, std::move(bitmap), bounds, drawing.slice};
}

}  // namespace

std::vector<Sprite> RenderSprites(const Sheet& sheet) {
    std::vector<Sprite> sprites;
    // Drawings() runs outside the try, so its errors, which already name the sprite, get no second
    // prefix.
    for (const Drawing& drawing : sheet.Drawings()) {
        try {
            sprites.push_back(drawing.box ? RenderBoxed(drawing) : RenderTrimmed(drawing));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("sprite \"" + drawing.id + "\": " + error.what());
        }
    }
    return sprites;
}

}  // namespace bake
