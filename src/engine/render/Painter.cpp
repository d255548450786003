#include "engine/render/Painter.h"

#include <bit>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Below this many display pixels a texel, linear filtering skips texels and lines turn ragged.
constexpr float kSmallTextureScale = 0.5f;
/// A held backdrop shows a change beneath it this late at most, so that what keeps changing there, such as a sparkle
/// that pops in and out, costs few pictures.
constexpr double kSecondsBetweenHeldPictures = 1;
/// How many batches back a shape looks for one to join.
constexpr size_t kLookBack = 12;

platform::Rgba ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

platform::PixelRect ToPixels(const Rect& rect) {
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const int x = whole(rect.min.x);
    const int y = whole(rect.min.y);
    return {x, y, whole(rect.max.x) - x, whole(rect.max.y) - y};
}

std::array<Painter::Corner, 4> Corners(const Rect& area, const Rect& uv) {
    return {{{area.min, uv.min},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}},
             {area.max, uv.max},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}}}};
}

Vec2 ShareOf(const Rect& rect, Vec2 point) {
    return {(point.x - rect.min.x) / rect.Size().x, (point.y - rect.min.y) / rect.Size().y};
}

/// The four lines that cut a rectangle into nine, as their crossings along the diagonal.
std::array<Vec2, 4> Cuts(const Rect& rect, const Insets& slice, Vec2 scale) {
    return {rect.min, rect.min + Vec2{slice.left, slice.bottom} * scale,
            rect.max - Vec2{slice.right, slice.top} * scale, rect.max};
}

/// Borders that do not fit shrink alike on both axes, so that round corners stay round.
float BorderScale(const Insets& slice, Vec2 size) {
    const Vec2 total = slice.Total();
    return std::min({1.f, total.x > 0 ? size.x / total.x : 1, total.y > 0 ? size.y / total.y : 1});
}

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// The whole pixels that take in `rect`.
platform::PixelRect OutwardPixels(const Rect& rect) {
    const int x = static_cast<int>(std::floor(rect.min.x));
    const int y = static_cast<int>(std::floor(rect.min.y));
    return {x, y, static_cast<int>(std::ceil(rect.max.x)) - x, static_cast<int>(std::ceil(rect.max.y)) - y};
}

/// Tells apart frames that would draw differently, short of a texture's pixels changing without an edit.
template <class T>
void Mix(std::uint64_t& digest, std::span<const T> values) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const std::byte byte : std::as_bytes(values)) digest = (digest ^ static_cast<std::uint64_t>(byte)) * kPrime;
}

template <class T>
void Mix(std::uint64_t& digest, const T& value) {
    Mix(digest, std::span<const T>(&value, 1));
}

/// Folds a word into a digest so that every bit of either reaches every bit of the result.
std::uint64_t Blended(std::uint64_t digest, std::uint64_t word) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (digest ^ word) * kOdd;
    mixed ^= mixed >> 29;
    return mixed * kOdd + word;
}

}  // namespace

std::uint64_t Painter::Digest(std::span<const Batch> shapes) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const Batch& batch : shapes) {
        Mix(digest, batch.texture);
        if (batch.texture) Mix(digest, batch.texture->Edits());
        Mix(digest, batch.clip);
        Mix(digest, batch.blend);
        Mix(digest, std::span<const platform::Vertex>(batch.vertices));
        Mix(digest, std::span<const int>(batch.indices));
    }
    return digest;
}

std::uint64_t Painter::Look(std::span<const Batch> shapes) {
    const auto pair = [](std::uint32_t high, std::uint32_t low) { return std::uint64_t{high} << 32 | low; };
    std::uint64_t look = 0;
    for (const Batch& batch : shapes) {
        for (const platform::Vertex& corner : batch.vertices) {
            // What fades in and out, such as a sparkle, is taken for motion.
            if (corner.color.a < std::numeric_limits<std::uint8_t>::max()) continue;
            const std::uint64_t uv =
                pair(std::bit_cast<std::uint32_t>(corner.u), std::bit_cast<std::uint32_t>(corner.v));
            // A sum, so that the order in which shapes fall into batches does not count.
            look += Blended(Blended(uv, std::bit_cast<std::uint32_t>(corner.color)),
                            static_cast<std::uint64_t>(batch.blend));
        }
    }
    return look;
}

void Painter::Paint(platform::Renderer& renderer) {
    batchCount = sealed = 0;
    fills.clear();
    const Affine worldToDisplay = App().GetScreen().WorldToPixels();
    const Items items = stage.Collect();
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto* layer = dynamic_cast<StillLayer*>(items[i].component)) {
            i += PaintStill(renderer, *layer, items.subspan(i), worldToDisplay) - 1;
        } else if (auto* backdrop = dynamic_cast<HeldBackdrop*>(items[i].component)) {
            PaintHeld(renderer, *backdrop, items[i], worldToDisplay);
        } else {
            Paint(items[i], worldToDisplay);
        }
    }
    if (!CoversDisplay()) renderer.Clear();
    Submit(renderer, {batches.data(), batchCount});
    App().GetAssets().OnFrameDrawn();
}

// One unblended picture over all of the display, such as a held backdrop, leaves nothing of the last frame to clear.
bool Painter::CoversDisplay() const {
    if (batchCount == 0) return false;
    const Batch& first = batches.front();
    const Vec2 size = App().GetScreen().Pixels();
    const Rect display{{0, 0}, size};
    constexpr size_t kQuadCorners = 4;
    return first.blend == Blend::Opaque && first.texture && first.vertices.size() == kQuadCorners &&
           first.bounds.Intersect(display) == display;
}

void Painter::Paint(const Stage<Graphic>::Item& item, const Affine& worldToDisplay) {
    Begin(*item.component, item.placement, worldToDisplay);
    if (tint.a > 0 && toDisplay.Determinant() != 0) Guarded(item.component, [&] { item.component->Draw(*this); });
}

size_t Painter::PaintStill(platform::Renderer& renderer, StillLayer& layer, Items items, const Affine& worldToDisplay) {
    size_t count = 1;
    while (count < items.size() && IsWithin(items[count].component->GetNode(), layer.GetNode())) ++count;
    const size_t first = Seal();
    for (const auto& item : items.subspan(1, count - 1)) Paint(item, worldToDisplay);
    const std::span<const Batch> shapes(batches.data() + first, Seal() - first);

    const std::uint64_t digest = Digest(shapes);
    const bool stoodStill = std::exchange(layer.lastDrawn, digest) == digest;
    // Only what is drawn first lies on the bare display, which is all that a picture read from it may show.
    if (stoodStill && digest != layer.pictured) DrawPicture(renderer, layer, first == 0 ? shapes : Batches{});
    if (!layer.picture || layer.pictured != digest) return count;

    stageLayer = items.front().placement.layer;
    for (const Batch& batch : shapes) AddFill(batch.blend, -batch.drawn);
    ShowPicture(*layer.picture, layer.area, first);
    return count;
}

void Painter::PaintHeld(platform::Renderer& renderer, HeldBackdrop& backdrop, const Stage<Graphic>::Item& item,
                        const Affine& worldToDisplay) {
    Begin(backdrop, item.placement, worldToDisplay);
    // While the shade fades, what lies beneath shows through it by degrees.
    if (tint.a < 1) return backdrop.picture.reset();
    const Batches beneath(batches.data(), batchCount);
    const std::uint64_t look = Look(beneath);
    const Vec2 size = App().GetScreen().Pixels();
    const platform::PixelRect display{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const bool fits = backdrop.picture && backdrop.picture->Size() == size;
    const bool due = Time::RealNow() - backdrop.taken >= kSecondsBetweenHeldPictures;
    if (!fits || (backdrop.pictured != look && due)) {
        if (beneath.empty()) return;
        platform::Bitmap pixels = DrawAndRead(renderer, beneath, display);
        if (pixels.pixels.empty()) return backdrop.picture.reset();
        if (fits) {
            backdrop.picture->Edit() = std::move(pixels);
        } else {
            backdrop.picture = std::make_unique<Texture>(std::move(pixels));
        }
        backdrop.pictured = look;
        backdrop.taken = Time::RealNow();
    }
    fills.clear();
    ShowPicture(*backdrop.picture, display, 0);
}

void Painter::ShowPicture(Texture& picture, const platform::PixelRect& area, size_t first) {
    const Rect onDisplay{{area.x, area.y}, {area.x + area.width, area.y + area.height}};
    batchCount = first;
    blend = Blend::Opaque;
    clip = area;
    AddFill(blend, static_cast<double>(area.width) * area.height);
    Batch& shown = BatchFor(&picture, blend, onDisplay);
    for (const Corner& corner : Corners(onDisplay, {{0, 0}, {1, 1}}))
        shown.vertices.push_back(
            {corner.position.x, corner.position.y, {255, 255, 255, 255}, corner.uv.x, corner.uv.y});
    shown.indices = {0, 1, 2, 0, 2, 3};
    Seal();
}

void Painter::DrawPicture(platform::Renderer& renderer, StillLayer& layer, Batches shapes) {
    layer.pictured = layer.lastDrawn;
    if (shapes.empty()) return layer.picture.reset();
    Rect bounds = shapes.front().bounds;
    float drawn = 0;
    for (const Batch& batch : shapes) {
        bounds = bounds.Union(batch.bounds);
        drawn += batch.drawn;
    }
    const platform::PixelRect area = OutwardPixels(bounds);
    // A picture costs as much to show as the shapes cover, so it saves only where they overlap.
    if (drawn <= static_cast<float>(area.width) * static_cast<float>(area.height)) return layer.picture.reset();
    platform::Bitmap pixels = DrawAndRead(renderer, shapes, area);
    if (pixels.pixels.empty()) return layer.picture.reset();
    layer.picture = std::make_unique<Texture>(std::move(pixels));
    layer.area = area;
}

platform::Bitmap Painter::DrawAndRead(platform::Renderer& renderer, Batches shapes, const platform::PixelRect& area) {
    renderer.Clear();
    Submit(renderer, shapes);
    platform::Bitmap pixels = renderer.Read(area);
    for (platform::Rgba& pixel : pixels.pixels) pixel.a = 255;  // The display is opaque.
    return pixels;
}

void Painter::Begin(const Graphic& graphic, const Placement& placement, const Affine& worldToDisplay) {
    toDisplay = worldToDisplay * placement.transform;
    tint = graphic.Tint() * Color{}.WithAlpha(placement.alpha);
    clip = ToPixels(worldToDisplay.Bounds(placement.clip));
    blend = Blend::Normal;
    stageLayer = placement.layer;
}

void Painter::Submit(platform::Renderer& renderer, std::span<const Batch> drawn) {
    for (const Batch& batch : drawn) {
        platform::DeviceTexture* texture = batch.texture ? batch.texture->Upload(renderer) : nullptr;
        if (batch.texture && !texture) continue;
        renderer.Draw(texture, batch.vertices, batch.indices, batch.clip, batch.blend);
    }
}

Texture* Painter::TextureFor(const Sprite& sprite, float scale) const {
    if (!sprite.smallTexture) return sprite.texture;
    const float texelsWide = std::abs(sprite.uv.Size().x) * sprite.texture->Size().x;
    const float pixelsWide = sprite.Size().x * scale * PixelScale();
    return pixelsWide < texelsWide * kSmallTextureScale ? sprite.smallTexture : sprite.texture;
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color) {
    auto corners = Corners(sprite.bounds, sprite.uv);
    for (Corner& corner : corners) corner.position = placement * corner.position;
    DrawShape(TextureFor(sprite, std::sqrt(std::abs(placement.Determinant()))), &sprite, corners, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Rect& visible, Color color) {
    if (area.IsEmpty()) return;
    const Vec2 size = area.Size();
    const float scale = sprite.IsSliced() ? BorderScale(sprite.slice, size)
                                          : std::max(size.x / sprite.Size().x, size.y / sprite.Size().y);
    const Vec2 uvPerPixel{sprite.uv.Size().x / sprite.Size().x, sprite.uv.Size().y / sprite.Size().y};
    const auto at = Cuts(area, sprite.slice, {scale, scale});
    const auto uvAt = Cuts(sprite.uv, sprite.slice, uvPerPixel);
    Texture* texture = TextureFor(sprite, scale);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect cell{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            const Rect uv{{uvAt[column].x, uvAt[row].y}, {uvAt[column + 1].x, uvAt[row + 1].y}};
            const Rect shown = cell.Intersect(visible);
            if (shown.IsEmpty()) continue;
            const Rect shownUv{uv.At(ShareOf(cell, shown.min)), uv.At(ShareOf(cell, shown.max))};
            DrawShape(texture, &sprite, Corners(shown, shownUv), color);
        }
    }
}

void Painter::DrawQuad(Texture* texture, const Rect& area, const Rect& uv, Color color) {
    DrawFan(texture, Corners(area, uv), color);
}

void Painter::DrawFan(Texture* texture, std::span<const Corner> corners, Color color) {
    DrawShape(texture, nullptr, corners, color);
}

void Painter::DrawShape(Texture* texture, const Sprite* sprite, std::span<const Corner> corners, Color color) {
    const platform::Rgba bytes = ToBytes(color * tint);
    if (bytes.a == 0 || corners.empty()) return;
    const bool isOpaque = sprite && sprite->opaque && bytes.a == std::numeric_limits<std::uint8_t>::max();
    const Blend mode = isOpaque && blend == Blend::Normal ? Blend::Opaque : blend;
    const Vec2 start = toDisplay * corners.front().position;
    Rect bounds{start, start};
    for (const Corner& corner : corners.subspan(1)) {
        const Vec2 point = toDisplay * corner.position;
        bounds = bounds.Union({point, point});
    }
    bounds = bounds.Intersect({{clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}});
    if (bounds.IsEmpty()) return;

    Batch& batch = BatchFor(texture, mode, bounds);
    batch.bounds = batch.bounds.Union(bounds);
    batch.drawn += bounds.Size().x * bounds.Size().y;
    AddFill(mode, bounds.Size().x * bounds.Size().y);
    const int hub = static_cast<int>(batch.vertices.size());
    for (const Corner& corner : corners) {
        const Vec2 point = toDisplay * corner.position;
        batch.vertices.push_back({point.x, point.y, bytes, corner.uv.x, corner.uv.y});
    }
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        batch.indices.insert(batch.indices.end(), {hub, hub + i - 1, hub + i});
}

Painter::Batch& Painter::BatchFor(Texture* texture, Blend mode, const Rect& bounds) {
    // A shape may be drawn ahead of its turn as long as it touches nothing that it would then lie under.
    for (size_t i = batchCount; i-- > sealed && batchCount - i <= kLookBack;) {
        Batch& batch = batches[i];
        if (batch.texture == texture && batch.clip == clip && batch.blend == mode) return batch;
        if (!batch.bounds.Intersect(bounds).IsEmpty()) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = texture;
    batch.clip = clip;
    batch.blend = mode;
    batch.bounds = bounds;
    batch.drawn = 0;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void Painter::AddFill(Blend mode, double pixels) {
    if (fills.empty() || fills.back().layer != stageLayer) fills.push_back({.layer = stageLayer});
    (mode == Blend::Opaque ? fills.back().written : fills.back().blended) += pixels;
}

}  // namespace engine
