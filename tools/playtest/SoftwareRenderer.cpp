/*
 * Rasterises textured triangles on the CPU into bitmaps held in memory. Drawing and veiling share
 * one rasteriser, which settles for each pixel whether a triangle covers it and in what colour,
 * then hands it to a visitor: one blends it into the current target, the other adds it to an
 * opacity buffer and leaves the picture as it is. Textures and targets are the same kind of
 * object, so what was drawn into a target can be sampled afterwards. The choice of target holds
 * for clearing, reading and drawing until it is changed, while veiling is measured against the
 * display whatever the target.
 */
#include "playtest/SoftwareRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace playtest {
namespace {

using namespace platform;
using Channels = std::array<float, 4>;

// The renderer casts each `DeviceTexture` it is given back to this type without a check, so it
// must only be given textures that it created itself.
struct MemoryTexture final : DeviceTexture {
    explicit MemoryTexture(Bitmap pixels) : bitmap(std::move(pixels)) {}
    void Update(const Bitmap& pixels) override { bitmap = pixels; }

    Bitmap bitmap;
};

Channels ToChannels(Rgba color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

Channels Mix(const Channels& a, const Channels& b, float t) {
    Channels mixed;
    for (size_t i = 0; i < mixed.size(); ++i) mixed[i] = a[i] + (b[i] - a[i]) * t;
    return mixed;
}

Channels Sample(const Bitmap& bitmap, float u, float v) {
    // Texel centres lie at halves, hence the shift by 0.5. In a bitmap 4 wide, u = 0.375 gives x =
    // 1, exactly texel 1, and u = 0.5 gives 1.5, an even mix of texels 1 and 2. The clamp repeats
    // the border texels beyond the edge, and needs a bitmap of at least one texel.
    const float x = std::clamp(u * bitmap.width - 0.5f, 0.f, bitmap.width - 1.f);
    const float y = std::clamp(v * bitmap.height - 0.5f, 0.f, bitmap.height - 1.f);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.width - 1);
    const auto row = [&](int at) {
        return Mix(ToChannels(bitmap.At(left, at)), ToChannels(bitmap.At(right, at)), x - left);
    };
    return Mix(row(top), row(std::min(top + 1, bitmap.height - 1)), y - top);
}

// The colour's alpha is not multiplied in beforehand. White at alpha 0.5 over a channel of 100
// gives 50 + 127.5, rounded to 178; added, it gives 228. Sums past 255 are capped, and the pixel
// always ends up opaque.
void BlendInto(Rgba& pixel, const Channels& color, Blend blend) {
    const float weight = blend == Blend::Opaque ? 1 : color[3];
    const float kept = blend == Blend::Additive ? 1 : 1 - weight;
    const auto channel = [&](std::uint8_t below, float above) {
        return static_cast<std::uint8_t>(std::min(below * kept + above * weight * 255 + 0.5f, 255.f));
    };
    pixel = {channel(pixel.r, color[0]), channel(pixel.g, color[1]), channel(pixel.b, color[2]), 255};
}

/// One side of a triangle, in fixed point so that two triangles sharing it never both claim a pixel.
class Edge {
public:
    Edge(const Vertex& from, const Vertex& to)
        : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

    // The cross product of the side with the way to the point: its sign tells on which side the
    // point lies, and its size is twice the area of the triangle they span, in units of 1/65536 of
    // a square pixel.
    std::int64_t At(float px, float py) const { return dx * (Fixed(py) - y) - dy * (Fixed(px) - x); }
    // A pixel centre exactly on the side goes to one triangle only: the neighbour runs along the
    // shared side the other way, so `dx` and `dy` change sign and the test gives the opposite
    // answer.
    bool Covers(std::int64_t side) const { return side > 0 || (side == 0 && (dy < 0 || (dy == 0 && dx > 0))); }

private:
    static std::int64_t Fixed(float value) { return static_cast<std::int64_t>(value * 256); }

    std::int64_t x, y, dx, dy;
};

/// Calls `visit(x, y, colour)` for each pixel of `picture` that the triangle covers within `clip`, with the colour
/// that it draws there. The painter gives all corners of a shape one colour.
template <class Visit>
void Rasterise(const Bitmap& picture, const Bitmap* texture, Vertex a, Vertex b, Vertex c, PixelRect clip,
               Visit visit) {
    // Either winding is drawn: swapping two corners makes the inside positive for all three sides.
    // Corner `a` stays in place, so the tint is still read from it.
    if (Edge(a, b).At(c.x, c.y) < 0) std::swap(b, c);
    const Edge facingA(b, c), facingB(c, a), facingC(a, b);
    const auto area = static_cast<float>(facingC.At(c.x, c.y));
    // A triangle without area covers nothing, and would make the texture weights below divide by
    // zero.
    if (area <= 0) return;
    const auto [minX, maxX] = std::minmax({a.x, b.x, c.x});
    const auto [minY, maxY] = std::minmax({a.y, b.y, c.y});
    // These bounds keep every visited pixel within both the clip and the picture, so visitors
    // index without checks.
    const int right = std::min({static_cast<int>(maxX) + 1, clip.x + clip.width, picture.width});
    const int bottom = std::min({static_cast<int>(maxY) + 1, clip.y + clip.height, picture.height});
    const Channels tint = ToChannels(a.color);
    for (int y = std::max({static_cast<int>(minY), clip.y, 0}); y < bottom; ++y) {
        for (int x = std::max({static_cast<int>(minX), clip.x, 0}); x < right; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The three values add up to `area`, so each divided by it is the share of the
            // opposite corner in this pixel.
            const std::int64_t wa = facingA.At(px, py), wb = facingB.At(px, py), wc = facingC.At(px, py);
            if (!facingA.Covers(wa) || !facingB.Covers(wb) || !facingC.Covers(wc)) continue;
            Channels color{1, 1, 1, 1};
            if (texture)
                color =
                    Sample(*texture, (wa * a.u + wb * b.u + wc * c.u) / area, (wa * a.v + wb * b.v + wc * c.v) / area);
            for (size_t i = 0; i < color.size(); ++i) color[i] *= tint[i];
            visit(x, y, color);
        }
    }
}

void DrawTriangle(Bitmap& picture, const Bitmap* texture, Vertex a, Vertex b, Vertex c, PixelRect clip, Blend blend) {
    Rasterise(picture, texture, a, b, c, clip,
              [&](int x, int y, const Channels& color) { BlendInto(picture.At(x, y), color, blend); });
}

}  // namespace

std::unique_ptr<DeviceTexture> SoftwareRenderer::CreateTexture(const Bitmap& bitmap, Sampling) {
    return std::make_unique<MemoryTexture>(bitmap);
}

std::unique_ptr<DeviceTexture> SoftwareRenderer::CreateTarget(int width, int height) {
    return std::make_unique<MemoryTexture>(Bitmap(width, height));
}

void SoftwareRenderer::DrawInto(DeviceTexture* into) {
    // Null leads back to the display. The pointer owns nothing, so a texture has to outlive its
    // time as the target.
    target = into ? &static_cast<MemoryTexture*>(into)->bitmap : &display;
}

void SoftwareRenderer::Clear() {
    std::ranges::fill(target->pixels, Rgba{0, 0, 0, 255});
}

Bitmap SoftwareRenderer::Read(PixelRect area) {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.At(x, y) = target->At(area.x + x, area.y + y);
    }
    return part;
}

void SoftwareRenderer::Draw(DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            PixelRect clip, Blend blend) {
    const Bitmap* bitmap = texture ? &static_cast<MemoryTexture*>(texture)->bitmap : nullptr;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        DrawTriangle(*target, bitmap, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], clip,
                     blend);
    }
}

void SoftwareRenderer::Veil(DeviceTexture* texture, std::span<const Vertex> fan, PixelRect clip, Blend blend,
                            Opacity& opacity) const {
    // Light that is added hides nothing.
    if (blend == Blend::Additive) return;
    const Bitmap* bitmap = texture ? &static_cast<MemoryTexture*>(texture)->bitmap : nullptr;
    const PixelRect& area = opacity.area;
    // Rasterise only knows the bounds of the display, so the clip is narrowed to the area here;
    // `Opacity::At` does not check its indices.
    const PixelRect within{std::max(clip.x, area.x), std::max(clip.y, area.y),
                           std::min(clip.x + clip.width, area.x + area.width) - std::max(clip.x, area.x),
                           std::min(clip.y + clip.height, area.y + area.height) - std::max(clip.y, area.y)};
    if (within.width <= 0 || within.height <= 0) return;
    const auto lay = [&](int x, int y, const Channels& color) {
        const float weight = blend == Blend::Opaque ? 1 : color[3];
        float& shown = opacity.At(x, y);
        // What still shows through is multiplied layer by layer: two layers of 0.5 hide 0.75, not
        // 1.
        shown = 1 - (1 - shown) * (1 - weight);
    };
    for (size_t i = 2; i < fan.size(); ++i) Rasterise(display, bitmap, fan[0], fan[i - 1], fan[i], within, lay);
}

}  // namespace playtest
