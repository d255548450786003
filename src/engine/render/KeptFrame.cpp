#include "engine/render/KeptFrame.h"

#include <algorithm>
#include <bit>

#include "engine/core/Application.h"
#include "engine/render/PixelRects.h"

namespace engine {
namespace {

/// A frame that must draw more than this share of the display again draws all of it directly.
constexpr double kMostDamagedShare = 0.6;
/// Damage is drawn in rectangles, all in one pass: in at most this many batches, or else they merge. A few times as
/// many parts make the damage one part around them all (`Damage::kMostParts`).
constexpr size_t kMostDamageBatches = 120;
/// Calm frames in a row before the kept frame is drawn in full, so that a busy scene does not keep paying for it.
constexpr int kCalmFramesBeforeKeeping = 2;
/// What clearing the display costs, as a share of filling it.
constexpr double kClearShare = 0.5;
/// After frames in a row whose damage covered too much, up to this many are drawn whole without looking for it: about
/// a second of a busy scene, whose looks then cost it well under a percent.
constexpr int kMostFramesUnsought = 64;
/// Doublings of the frames drawn unsought before they reach that bound.
constexpr int kDoublings = std::bit_width(static_cast<unsigned>(kMostFramesUnsought));

double Total(std::span<const LayerFill> counted) {
    double pixels = 0;
    for (const LayerFill& fill : counted) pixels += fill.blended + fill.written;
    return pixels;
}

}  // namespace

bool KeptFrame::Paint(platform::Renderer& renderer, Frame& frame, const StillPicture& still,
                      std::span<const Drawing> drawings, bool holds, double wholeFill) {
    // A scene that changed too much in frames in a row stays so for a while: finding its damage would cost about as
    // much as drawing it whole, frame after frame. So the frames after the second such frame in a row are drawn
    // whole unsought, twice as many and one more after each next one, up to a bound; a single large change, as a
    // panel that opens, costs none.
    if (framesUnsought > 0) {
        --framesUnsought;
        calmFrames = 0;
        shows = false;
        return false;
    }
    const Found found = FindDamage(frame, still, drawings, holds);
    calmFrames = found == Found::Damage && Pays(frame, wholeFill) ? calmFrames + 1 : 0;
    busyFrames = found == Found::TooMuchChanged ? busyFrames + 1 : 0;
    if (busyFrames > 1) framesUnsought = std::min((1 << std::min(busyFrames - 1, kDoublings)) - 1, kMostFramesUnsought);
    shows = calmFrames > kCalmFramesBeforeKeeping && Redraw(renderer, frame);
    return shows;
}

KeptFrame::Found KeptFrame::FindDamage(Frame& frame, const StillPicture& still, std::span<const Drawing> drawings,
                                       bool holds) {
    changes.clear();
    damage.Clear();
    if (!still.FindChanges(drawings, holds, changes)) return Found::Nothing;
    const Vec2 size = App().GetScreen().Pixels();
    const Rect display{{0, 0}, size};
    // Corners lie on the graphics card's grid, so the pixels whose centres a change takes in are all that it covers.
    shownChanges.clear();
    for (const Rect& change : changes) {
        const Rect shown = change.Intersect(display);
        if (!shown.IsEmpty()) shownChanges.push_back(OutwardPixels(shown));
    }
    // Finding the damage costs a bounded time, and a frame that must draw too much again is drawn whole before it
    // merges: merging only makes the damage larger.
    const double mostArea = kMostDamagedShare * size.x * size.y;
    damage.Add(shownChanges, mostArea);
    if (damage.Area() > mostArea) return Found::TooMuchChanged;
    damage.Merge([&](std::span<const platform::PixelRect> parts) { return frame.BatchesIn(parts); },
                 kMostDamageBatches);
    return damage.Area() <= mostArea ? Found::Damage : Found::Nothing;
}

bool KeptFrame::Pays(const Frame& frame, double wholeFill) {
    frame.CountIn(damage.Parts(), redrawn);
    const Vec2 size = App().GetScreen().Pixels();
    return Total(redrawn) < wholeFill + (frame.IsCovered() ? 0 : kClearShare * size.x * size.y);
}

bool KeptFrame::Redraw(platform::Renderer& renderer, Frame& frame) {
    const Vec2 size = App().GetScreen().Pixels();
    const platform::PixelRect display{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    // Made once for each size of the display, and not tried again where the renderer has none.
    if (keptArea != display) {
        shows = false;
        keptArea = display;
        kept = renderer.CreateTarget(display.width, display.height);
    }
    if (!kept) return false;
    // Unless the last frame showed it, it holds an older frame.
    redrawnParts.assign(damage.Parts().begin(), damage.Parts().end());
    if (!shows) {
        redrawnParts.assign(1, display);
        frame.CountIn(redrawnParts, redrawn);
    }
    frame.Upload(renderer);
    renderer.DrawInto(kept.get());
    size_t drawn = 0;
    if (!frame.IsCovered()) {
        clearing.clear();
        clearingIndices.clear();
        for (const platform::PixelRect& part : redrawnParts) {
            const int first = static_cast<int>(clearing.size());
            const auto quad = Quad(ToRect(part), {0, 0, 0, 255});
            clearing.insert(clearing.end(), quad.begin(), quad.end());
            for (const int index : kQuadIndices) clearingIndices.push_back(first + index);
        }
        renderer.Draw(nullptr, clearing, clearingIndices, display, platform::Blend::Opaque);
        ++drawn;
    }
    drawn += frame.DrawIn(renderer, redrawnParts);
    renderer.DrawInto(nullptr);
    renderer.Draw(kept.get(), Quad(ToRect(display), kWhite), kQuadIndices, display, platform::Blend::Opaque);
    drawnBatches = drawn + 1;
    return true;
}

platform::Bitmap KeptFrame::Read(platform::Renderer& renderer) const {
    if (!kept) return {};
    renderer.DrawInto(kept.get());
    platform::Bitmap pixels = renderer.Read(keptArea);
    renderer.DrawInto(nullptr);
    return pixels;
}

}  // namespace engine
