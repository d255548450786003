#pragma once

#include <cairo.h>

#include <memory>

#include "bake/Bitmap.h"

namespace bake {

/// Lets cairo draw on, or from, the pixels of a bitmap (premultiplied), which must outlive it.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap)
        : surface(
              cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4),
              cairo_surface_destroy),
          context(cairo_create(surface.get()), cairo_destroy) {}

    cairo_surface_t* Surface() const { return surface.get(); }
    cairo_t* Context() const { return context.get(); }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

}  // namespace bake
