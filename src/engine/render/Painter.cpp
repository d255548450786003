#include "engine/render/Painter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/render/HeldBackdrop.h"
#include "engine/render/PixelRects.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Below this many display pixels a texel, linear filtering skips texels and lines turn ragged.
constexpr float kSmallTextureScale = 0.5f;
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

/// Placed on the graphics card's grid from the start, as the renderer would place it, a corner is known exactly as it
/// is drawn: a graphic that moved by less than a step draws the same, and a rectangle cut at a pixel's edge keeps its
/// texels where they were.
Vec2 OnGrid(Vec2 point) {
    return {platform::OnGrid(point.x), platform::OnGrid(point.y)};
}

/// Tells apart frames that would draw differently, short of a texture's pixels changing without an edit.
template <class T>
void Mix(std::uint64_t& digest, const T& value) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::array<std::uint32_t, (sizeof(T) + 3) / 4> words{};
    std::memcpy(words.data(), &value, sizeof(T));
    for (const std::uint32_t word : words) digest = (digest ^ word) * kPrime;
}

}  // namespace

void Painter::Paint(platform::Renderer& renderer) {
    Record();
    still.Remember(drawings);
    const HeldLook look = HiddenLook();
    bool holds = still.Holds(drawings, look, App().GetScreen().Pixels());
    if (still.IsDue(drawings, holds, App().GetScreen().Pixels()) && IsSizeShown()) {
        Compose(composed, Composing::Picture);
        platform::Bitmap pixels = DrawAndRead(renderer, still.Chosen());
        // The size may have changed while the picture was drawn; then it is dropped, and no older one is shown.
        if (!IsSizeShown()) pixels = {};
        holds = still.Keep(std::move(pixels), drawings, look);
    }
    covered = CoversDisplay();
    if (kept.Paint(renderer, *this, still, drawings, holds, WholeFill())) {
        composed.fills.assign(kept.Fills().begin(), kept.Fills().end());
        drawnBatches = kept.BatchCount();
        composed.count = 0;
    } else {
        Compose(composed, Composing::Frame);
        if (!covered) renderer.Clear();
        Submit(renderer, composed);
        drawnBatches = composed.count;
    }
    ++framesPainted;
    if (check &&
        (kept.Shows() || std::ranges::any_of(drawings, [](const Drawing& drawing) { return drawing.pictured; })))
        check->Check(renderer, *this, DisplayPixels(), framesPainted, App().GetScenes().ActiveSceneName());
    still.Shown(drawings, holds);
    App().GetAssets().OnFrameDrawn();
}

std::vector<Painter::DrawnShape> Painter::DrawnShapes() const {
    std::vector<DrawnShape> drawn;
    for (const Drawing& drawing : drawings) {
        for (const Shape& shape : std::span(shapes).subspan(drawing.firstShape, drawing.shapeCount)) {
            drawn.push_back({.graphic = drawing.graphic,
                             .texture = shape.texture,
                             .clip = shape.clip,
                             .blend = shape.blend,
                             .corners = std::span(corners).subspan(shape.firstCorner, shape.cornerCount)});
        }
    }
    return drawn;
}

PaintCheck::Kind Painter::Drawn() const {
    if (kept.Shows()) return PaintCheck::Kind::Kept;
    return IsHeld() ? PaintCheck::Kind::Held : PaintCheck::Kind::Still;
}

bool Painter::IsHeld() const {
    return !drawings.empty() && drawings.front().hidden && drawings.front().pictured;
}

platform::Bitmap Painter::Shown(platform::Renderer& renderer) {
    return kept.Shows() ? kept.Read(renderer) : renderer.Read(DisplayPixels());
}

void Painter::FindFrozen(std::vector<Rect>& frozen) const {
    if (IsHeld()) still.FindHeldMotion(drawings, frozen);
}

// The kept frame holds what calm frames drew again in pieces, this one and those before it, all over the display.
void Painter::FindCut(std::vector<platform::PixelRect>& cut) const {
    if (kept.Shows()) cut.push_back(DisplayPixels());
}

// The kept frame is drawn in a target, from which it is shown a texel a pixel, and so is the whole frame that it must
// match: the graphics driver blends a texture's texels a few levels otherwise in a target than on the display, at some
// few pixels of a soft edge. That a target covers the same pixels as the display is for the tests of the renderer to
// hold.
void Painter::DrawWhole(platform::Renderer& renderer, platform::DeviceTexture* into, Parts frozen) {
    Compose(checking, Composing::Whole);
    if (into) Upload(renderer);
    renderer.DrawInto(into);
    renderer.Clear();
    Submit(renderer, checking);
    if (frozen.empty()) return;
    Compose(checking, Composing::Frame, frozen);
    Submit(renderer, checking);
}

platform::PixelRect Painter::DisplayPixels() {
    const Vec2 size = App().GetScreen().Pixels();
    return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
}

size_t Painter::DrawIn(platform::Renderer& renderer, Parts parts) {
    Compose(composed, Composing::Frame, parts);
    Submit(renderer, composed);
    return composed.count;
}

// Every texture of the frame counts as drawn in it.
void Painter::Upload(platform::Renderer& renderer) {
    for (const Shape& shape : shapes) {
        if (shape.texture) shape.texture->Upload(renderer);
    }
    if (Texture* picture = still.Picture()) picture->Upload(renderer);
}

size_t Painter::BatchesIn(Parts parts) {
    Compose(composed, Composing::Frame, parts);
    // One more to clear them, unless a picture covers the display.
    return composed.count + (covered ? 0 : 1);
}

void Painter::CountIn(std::span<const platform::PixelRect> parts, std::vector<Fill>& counted) const {
    const int back = shapes.empty() ? 0 : shapes.front().layer;
    counted.clear();
    const auto overDamage = [&](const Rect& bounds) {
        double pixels = 0;
        for (const platform::PixelRect& part : parts) {
            const Rect shown = bounds.Intersect(ToRect(part));
            if (!shown.IsEmpty()) pixels += shown.Size().x * shown.Size().y;
        }
        return pixels;
    };
    bool pictureCounted = false;
    for (const Drawing& drawing : drawings) {
        if (drawing.pictured) {
            if (std::exchange(pictureCounted, true)) continue;
            AddFill(counted, back, Blend::Opaque, overDamage(ToRect(still.Area())));
            continue;
        }
        for (const Shape& shape : std::span(shapes).subspan(drawing.firstShape, drawing.shapeCount))
            AddFill(counted, shape.layer, shape.blend, overDamage(shape.bounds));
    }
    // Clearing the damage, unless a picture covers it, and showing the kept frame.
    const Vec2 size = App().GetScreen().Pixels();
    if (!covered) AddFill(counted, back, Blend::Opaque, overDamage({{0, 0}, size}));
    AddFill(counted, back, Blend::Opaque, size.x * size.y);
}

void Painter::Record() {
    drawings.clear();
    shapes.clear();
    corners.clear();
    const Affine worldToDisplay = App().GetScreen().WorldToPixels();
    const auto& items = stage.Collect();
    // All before the last shade that holds what lies beneath it is hidden.
    size_t hiddenUntil = 0;
    holder = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        if (const auto* backdrop = dynamic_cast<const HeldBackdrop*>(items[i].component)) {
            Begin(*backdrop, items[i].placement, worldToDisplay);
            if (tint.a >= 1) hiddenUntil = i, holder = backdrop;
        }
    }
    for (size_t i = 0; i < items.size(); ++i) Record(items[i], worldToDisplay, i < hiddenUntil);
}

void Painter::Record(const Stage<Graphic>::Item& item, const Affine& worldToDisplay, bool hidden) {
    Begin(*item.component, item.placement, worldToDisplay);
    if (tint.a <= 0 || toDisplay.Determinant() == 0) return;
    const size_t first = shapes.size();
    Guarded(item.component, [&] { item.component->Draw(*this); });
    if (shapes.size() == first) return;
    Drawing& drawing = drawings.emplace_back(
        Drawing{.graphic = item.component, .firstShape = first, .shapeCount = shapes.size() - first, .hidden = hidden});
    drawing.bounds = shapes[first].bounds;
    for (const Shape& shape : std::span(shapes).subspan(first)) {
        drawing.bounds = drawing.bounds.Union(shape.bounds);
        drawing.area += shape.bounds.Size().x * shape.bounds.Size().y;
    }
    drawing.digest = Digest(drawing);
}

std::uint64_t Painter::Digest(const Drawing& drawing) const {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const Shape& shape : std::span(shapes).subspan(drawing.firstShape, drawing.shapeCount)) {
        Mix(digest, std::bit_cast<std::uintptr_t>(shape.texture));
        if (shape.texture) Mix(digest, shape.texture->Edits());
        Mix(digest, shape.clip);
        Mix(digest, shape.blend);
        for (const platform::Vertex& corner : std::span(corners).subspan(shape.firstCorner, shape.cornerCount))
            Mix(digest, corner);
    }
    return digest;
}

HeldLook Painter::HiddenLook() const {
    const auto pair = [](std::uint32_t high, std::uint32_t low) { return std::uint64_t{high} << 32 | low; };
    HeldLook held{.holder = holder};
    std::uint64_t& look = held.look;
    for (const Drawing& drawing : drawings) {
        if (!drawing.hidden) break;
        for (const Shape& shape : std::span(shapes).subspan(drawing.firstShape, drawing.shapeCount)) {
            for (const platform::Vertex& corner : std::span(corners).subspan(shape.firstCorner, shape.cornerCount)) {
                // What fades in and out, such as a sparkle, is taken for motion.
                if (corner.color.a < std::numeric_limits<std::uint8_t>::max()) continue;
                const std::uint64_t uv =
                    pair(std::bit_cast<std::uint32_t>(corner.u), std::bit_cast<std::uint32_t>(corner.v));
                // A sum, so that the order in which shapes are drawn does not count.
                look += Mixed(Mixed(uv, std::bit_cast<std::uint32_t>(corner.color)),
                              static_cast<std::uint64_t>(shape.blend));
            }
        }
    }
    return held;
}

void Painter::Compose(Composition& into, Composing what, std::optional<Parts> within) {
    into.count = 0;
    into.fills.clear();
    const auto first = std::ranges::find_if(drawings, [](const Drawing& drawing) { return drawing.pictured; });
    if (what == Composing::Frame && first != drawings.end()) {
        stageLayer = shapes[first->firstShape].layer;
        ShowPicture(into, *still.Picture(), within);
    }
    for (const Drawing& drawing : drawings) AddDrawing(into, drawing, what, within);
}

void Painter::AddDrawing(Composition& into, const Drawing& drawing, Composing what, std::optional<Parts> within) {
    if (what == Composing::Picture ? !drawing.chosen : what == Composing::Frame && drawing.pictured) return;
    const auto drawn = std::span(shapes).subspan(drawing.firstShape, drawing.shapeCount);
    if (!within) {
        for (const Shape& shape : drawn) AddToBatches(into, shape);
        return;
    }
    // Each shape in turn, in every part, which do not overlap: so all is drawn in its order.
    for (const platform::PixelRect& part : *within) {
        if (!drawing.bounds.Intersect(ToRect(part)).IsEmpty()) nearParts.push_back(part);
    }
    for (const Shape& shape : drawn) {
        // A shape that lies wholly in the parts is drawn as it is, whether it lies in one or across several.
        const platform::PixelRect around = OutwardPixels(shape.bounds);
        double inParts = 0;
        for (const platform::PixelRect& part : nearParts) {
            const platform::PixelRect both = Intersect(around, part);
            if (both.width > 0 && both.height > 0) inParts += AreaOf(both);
        }
        if (inParts == AreaOf(around)) {
            AddToBatches(into, shape);
            continue;
        }
        for (const platform::PixelRect& part : nearParts) AddPiece(into, shape, part);
    }
    nearParts.clear();
}

void Painter::AddPiece(Composition& into, const Shape& shape, const platform::PixelRect& part) {
    const Rect partArea = ToRect(part);
    const Rect shown = shape.bounds.Intersect(partArea);
    if (shown.IsEmpty()) return;
    Shape piece = shape;
    piece.bounds = shown;
    if (shown == shape.bounds) {
        AddToBatches(into, shape);
    } else if (const auto cut = CutUpright(CornersOf(shape), partArea)) {
        AddToBatches(into, piece, *cut);
    } else {
        piece.clip = Intersect(shape.clip, part);
        if (piece.clip.width > 0 && piece.clip.height > 0) AddToBatches(into, piece);
    }
}

void Painter::AddToBatches(Composition& into, const Shape& shape, std::span<const platform::Vertex> shown) {
    clip = shape.clip;
    Batch& batch = BatchFor(into, shape.texture, shape.blend, shape.bounds);
    batch.bounds = batch.bounds.Union(shape.bounds);
    AddFill(into.fills, shape.layer, shape.blend, shape.bounds.Size().x * shape.bounds.Size().y);
    const int hub = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), shown.begin(), shown.end());
    for (int i = 2; i < static_cast<int>(shown.size()); ++i)
        batch.indices.insert(batch.indices.end(), {hub, hub + i - 1, hub + i});
}

void Painter::ShowPicture(Composition& into, Texture& picture, std::optional<Parts> within) {
    const platform::PixelRect& area = still.Area();
    const Rect onDisplay = ToRect(area);
    const Vec2 size = onDisplay.Size();
    picturePieces.clear();
    if (!within) {
        picturePieces.push_back(area);
    } else {
        for (const platform::PixelRect& part : *within) picturePieces.push_back(Intersect(area, part));
    }
    std::erase_if(picturePieces,
                  [](const platform::PixelRect& piece) { return piece.width <= 0 || piece.height <= 0; });
    if (picturePieces.empty()) return;
    clip = area;
    Batch& batch = BatchFor(into, &picture, Blend::Opaque, onDisplay);
    for (const platform::PixelRect& piece : picturePieces) {
        AddFill(into.fills, stageLayer, Blend::Opaque, AreaOf(piece));
        const Rect place = ToRect(piece);
        const Rect uv{{(place.min.x - onDisplay.min.x) / size.x, (place.min.y - onDisplay.min.y) / size.y},
                      {(place.max.x - onDisplay.min.x) / size.x, (place.max.y - onDisplay.min.y) / size.y}};
        const int first = static_cast<int>(batch.vertices.size());
        const auto quad = Quad(place, kWhite, uv);
        batch.vertices.insert(batch.vertices.end(), quad.begin(), quad.end());
        for (const int index : kQuadIndices) batch.indices.push_back(first + index);
    }
}

// The still picture, unblended over all of the display, leaves nothing of the last frame to clear.
bool Painter::CoversDisplay() const {
    const Rect display{{0, 0}, App().GetScreen().Pixels()};
    return std::ranges::any_of(drawings, [](const Drawing& drawing) { return drawing.pictured; }) &&
           ToRect(still.Area()).Intersect(display) == display;
}

double Painter::WholeFill() const {
    bool pictured = false;
    double pixels = 0;
    for (const Drawing& drawing : drawings) {
        pictured = pictured || drawing.pictured;
        if (!drawing.pictured) pixels += drawing.area;
    }
    return pixels + (pictured ? AreaOf(still.Area()) : 0);
}

platform::Bitmap Painter::DrawAndRead(platform::Renderer& renderer, const platform::PixelRect& area) {
    renderer.Clear();
    Submit(renderer, composed);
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

void Painter::Submit(platform::Renderer& renderer, const Composition& composition) {
    for (const Batch& batch : std::span(composition.batches).first(composition.count)) {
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
    // Each corner is placed once, and the bounds are taken from the corners as placed.
    const size_t first = this->corners.size();
    for (const Corner& corner : corners) {
        const Vec2 point = OnGrid(toDisplay * corner.position);
        this->corners.push_back({point.x, point.y, bytes, corner.uv.x, corner.uv.y});
    }
    const auto placed = std::span(this->corners).subspan(first);
    Rect bounds{{placed.front().x, placed.front().y}, {placed.front().x, placed.front().y}};
    for (const platform::Vertex& point : placed.subspan(1))
        bounds = bounds.Union({{point.x, point.y}, {point.x, point.y}});
    bounds = bounds.Intersect({{clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}});
    if (bounds.IsEmpty()) {
        this->corners.resize(first);
        return;
    }
    shapes.push_back({.texture = texture,
                      .clip = clip,
                      .blend = mode,
                      .bounds = bounds,
                      .layer = stageLayer,
                      .firstCorner = first,
                      .cornerCount = corners.size()});
}

Painter::Batch& Painter::BatchFor(Composition& into, Texture* texture, Blend mode, const Rect& bounds) {
    // A shape may be drawn ahead of its turn as long as it touches nothing that it would then lie under.
    for (size_t i = into.count; i-- > 0 && into.count - i <= kLookBack;) {
        Batch& batch = into.batches[i];
        if (batch.texture == texture && batch.clip == clip && batch.blend == mode) return batch;
        if (!batch.bounds.Intersect(bounds).IsEmpty()) break;
    }
    if (into.count == into.batches.size()) into.batches.emplace_back();
    Batch& batch = into.batches[into.count++];
    batch.texture = texture;
    batch.clip = clip;
    batch.blend = mode;
    batch.bounds = bounds;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void Painter::AddFill(std::vector<Fill>& counted, int layer, Blend mode, double pixels) {
    if (counted.empty() || counted.back().layer != layer) counted.push_back({.layer = layer});
    (mode == Blend::Opaque ? counted.back().written : counted.back().blended) += pixels;
}

}  // namespace engine
