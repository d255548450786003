#include "engine/render/KeptFrame.h"

#include <limits>
#include <numeric>

#include "engine/core/Application.h"
#include "engine/render/PixelRects.h"

namespace engine {
namespace {

/// A frame that must draw more than this share of the display again draws all of it directly.
constexpr double kMostDamagedShare = 0.6;
/// Damage is drawn in rectangles, each with the batches that lie in it: at most this many batches in all.
constexpr size_t kMostDamageBatches = 120;
/// Calm frames in a row before the kept frame is drawn in full, so that a busy scene does not keep paying for it.
constexpr int kCalmFramesBeforeKeeping = 2;
/// What clearing the display costs, as a share of filling it.
constexpr double kClearShare = 0.5;

double Total(std::span<const LayerFill> counted) {
    double pixels = 0;
    for (const LayerFill& fill : counted) pixels += fill.blended + fill.written;
    return pixels;
}

}  // namespace

bool KeptFrame::Paint(platform::Renderer& renderer, Frame& frame, const StillPicture& still,
                      std::span<const Drawing> drawings, bool holds, double wholeFill) {
    calmFrames = FindDamage(frame, still, drawings, holds) && Pays(frame, wholeFill) ? calmFrames + 1 : 0;
    shows = calmFrames > kCalmFramesBeforeKeeping && Redraw(renderer, frame);
    return shows;
}

bool KeptFrame::FindDamage(Frame& frame, const StillPicture& still, std::span<const Drawing> drawings, bool holds) {
    changes.clear();
    damage.clear();
    if (!still.FindChanges(drawings, holds, changes)) return false;
    const Vec2 size = App().GetScreen().Pixels();
    const Rect display{{0, 0}, size};
    for (const Rect& change : changes) {
        // A pixel more all round, for corners that the display rounds outward.
        const Rect grown = Rect{change.min - Vec2{1, 1}, change.max + Vec2{1, 1}}.Intersect(display);
        if (!grown.IsEmpty()) damage.push_back(OutwardPixels(grown));
    }
    MergeDamage(frame);
    double damaged = 0;
    for (const platform::PixelRect& part : damage) damaged += AreaOf(part);
    return damaged <= kMostDamagedShare * size.x * size.y;
}

void KeptFrame::MergeDamage(Frame& frame) {
    damageBatches.clear();
    for (const platform::PixelRect& part : damage) damageBatches.push_back(frame.BatchesIn(part));
    for (;;) {
        size_t first = 0;
        size_t second = 0;
        // Overlapping ones merge first, whatever the waste.
        bool overlapping = false;
        double leastWaste = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < damage.size() && !overlapping; ++i) {
            for (size_t j = i + 1; j < damage.size() && !overlapping; ++j) {
                const platform::PixelRect both = Intersect(damage[i], damage[j]);
                overlapping = both.width > 0 && both.height > 0;
                const double waste = AreaOf(Union(damage[i], damage[j])) - AreaOf(damage[i]) - AreaOf(damage[j]);
                if (overlapping || waste < leastWaste) leastWaste = waste, first = i, second = j;
            }
        }
        const size_t total = std::accumulate(damageBatches.begin(), damageBatches.end(), size_t{0});
        if (!overlapping && total <= kMostDamageBatches) return;
        if (damage.size() < 2) return;
        damage[first] = Union(damage[first], damage[second]);
        damageBatches[first] = frame.BatchesIn(damage[first]);
        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(second));
        damageBatches.erase(damageBatches.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

bool KeptFrame::Pays(const Frame& frame, double wholeFill) {
    frame.CountIn(damage, redrawn);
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
    if (!shows) {
        damage.assign(1, display);
        frame.CountIn(damage, redrawn);
    }
    frame.Upload(renderer);
    renderer.DrawInto(kept.get());
    size_t drawn = 0;
    for (const platform::PixelRect& part : damage) {
        if (!frame.IsCovered()) {
            renderer.Draw(nullptr, Quad(ToRect(part), {0, 0, 0, 255}), kQuadIndices, part, platform::Blend::Opaque);
            ++drawn;
        }
        drawn += frame.DrawIn(renderer, part);
    }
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
