/*
 * Does the pixel work of the bake: finds and cuts out the ink, undoes premultiplied alpha, pastes
 * pictures onto a page and writes PNG. `StraightenAlpha` belongs before `SavePng`, since PNG
 * stores straight colour, and must run once per picture, as a second run would divide by alpha
 * again.
 */
#include "bake/Bitmap.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::uint32_t kColourMask = 0x00ffffff;
constexpr int kBleedReach = 2;

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

std::uint32_t Straight(std::uint32_t pixel) {
    const std::uint32_t alpha = Alpha(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
        // Half of alpha is added to round to nearest: colour 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The cap keeps a channel greater than its alpha from spilling into the next
        // one.
        straight |= std::min((((pixel >> shift) & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
    }
    return straight;
}

/// The colour, without its alpha, of the most opaque pixel near (x, y).
std::uint32_t NearbyColour(const Bitmap& bitmap, int x, int y) {
    std::uint32_t best = 0;
    for (int row = std::max(y - kBleedReach, 0); row <= std::min(y + kBleedReach, bitmap.height - 1); ++row) {
        for (int column = std::max(x - kBleedReach, 0); column <= std::min(x + kBleedReach, bitmap.width - 1);
             ++column) {
            // Alpha is the highest byte, so the greater number is the more opaque pixel.
            best = std::max(best, bitmap.At(column, row));
        }
    }
    // The result has alpha 0, so a pixel filled earlier in the same pass does not count as ink,
    // and colour spreads no further than `kBleedReach`.
    return Alpha(best) > 0 ? best & kColourMask : 0;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return Alpha(pixel) == 0xff; });
}

PixelRect Bitmap::InkBounds() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Alpha(At(x, y)) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // `right` and `bottom` lie one past the ink, so a lone pixel at (3, 5) gives 1 by 1; `right`
    // still at 0 means that no ink was found.
    return right > 0 ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
    Bitmap cropped(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) cropped.At(x, y) = At(area.x + x, area.y + y);
    }
    return cropped;
}

void Bitmap::StraightenAlpha() {
    // Every pixel is made straight first, because the second pass takes colours from neighbours on
    // all sides.
    std::transform(pixels.begin(), pixels.end(), pixels.begin(), Straight);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Alpha(At(x, y)) == 0) At(x, y) = NearbyColour(*this, x, y);
        }
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int extrusion) {
    for (int row = -extrusion; row < source.height + extrusion; ++row) {
        for (int column = -extrusion; column < source.width + extrusion; ++column) {
            // With an extrusion of 2, columns -2 and -1 both read column 0. Pixels are replaced,
            // not blended, and the target must have room for the extrusion too, since `At` checks
            // no bounds.
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    // libpng goes by the order of bytes in memory, where 0xAARRGGBB lies as B, G, R, A on a
    // little-endian machine.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace bake
