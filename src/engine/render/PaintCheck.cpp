/*
 * Compares, pixel by pixel, what a painted frame showed with the same frame drawn whole. `Check`
 * reads the shown picture first, has the frame drawn whole, reads that too and hands both to
 * `Compare`, which either leaves the frame out or adds it to the tally and writes a JSON line if
 * it differs. The running pixel totals grow before any share is divided by them. The scratch lists
 * and both textures are members reused from frame to frame, so one object checks one frame at a
 * time.
 */
#include "engine/render/PaintCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/render/PixelRects.h"
#include "engine/render/StillPicture.h"
#include "platform/Log.h"
#include "platform/json/Json.h"

namespace engine {
namespace {

/// The most that any colour channel differs by, in levels of 255.
int Difference(platform::Rgba a, platform::Rgba b) {
    // Alpha is left out. Colours (10, 20, 30) and (12, 20, 29) differ by 2, the largest gap and
    // not the sum.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

std::string_view NameOf(PaintCheck::Kind kind) {
    // In the order of `Kind`, so a new kind needs its name at the same place; `at` throws for one
    // without.
    constexpr std::array<std::string_view, 3> kNames{"kept", "still", "held"};
    return kNames.at(static_cast<size_t>(kind));
}

}  // namespace

// Opened to append, so lines of earlier runs stay. A file that cannot be opened is only logged:
// frames are still checked and counted.
PaintCheck::PaintCheck(const std::filesystem::path& file, std::function<bool()> isSizeShown)
    : out(file, std::ios::app), isSizeShown(std::move(isSizeShown)) {
    if (!out) platform::Log::Warning("Cannot write the paint check to {}", file.string());
}

PaintCheck::~PaintCheck() {
    out << Summary() << '\n';
}

std::string PaintCheck::Summary() const {
    return platform::ToJsonText(tally);
}

std::string PaintCheck::Tally::Breach(const Bounds& bounds, int sizeChanges) const {
    std::string breach;
    // Joins the findings with "; ", so several breaches make one line. A value equal to its bound
    // is no breach.
    const auto add = [&breach](const std::string& what) { breach += (breach.empty() ? "" : "; ") + what; };
    if (checked < bounds.leastChecked)
        add(fmt::format("{} frames checked, fewer than {}", checked, bounds.leastChecked));
    if (differed > 0) add(fmt::format("{} frames differed", differed));
    if (leftOut.unreadable > 0) add(fmt::format("{} frames could not be read", leftOut.unreadable));
    // With 10 frames allowed per change and 2 changes, 20 may be left out and the 21st is a
    // breach; with no change, a single one is.
    if (const int most = bounds.mostResizedPerChange * sizeChanges; leftOut.resized > most)
        add(fmt::format("{} frames left out as resized, more than {} for {} changes of size", leftOut.resized, most,
                        sizeChanges));
    if (heldShare > bounds.mostHeldShare)
        add(fmt::format("{:.3f} of the checked pixels left out beneath a shade, more than {}", heldShare,
                        bounds.mostHeldShare));
    if (tolerated.share > bounds.mostToleratedShare)
        add(fmt::format("{:.4f} of the checked pixels differed within the tolerance, more than {}", tolerated.share,
                        bounds.mostToleratedShare));
    return breach;
}

int PaintCheck::Check(platform::Renderer& renderer, Frame& frame, const platform::PixelRect& display,
                      std::uint64_t number, std::string_view scene) {
    const Kind kind = frame.Drawn();
    // Must be read before `DrawWhole`, which may draw over the display that this is read from.
    const platform::Bitmap shown = frame.Shown(renderer);
    moved.clear();
    frame.FindFrozen(moved);
    frozen.Clear();
    for (const Rect& rect : moved) {
        // Clipped to the display first, then widened to whole pixels, so that a pixel only partly
        // stale counts as frozen.
        const Rect shownPart = rect.Intersect(ToRect(display));
        if (!shownPart.IsEmpty()) frozen.Add(OutwardPixels(shownPart));
    }
    platform::DeviceTexture* const into =
        kind == Kind::Kept ? WholeTarget(renderer, display.width, display.height) : nullptr;
    frame.DrawWhole(renderer, into, frozen.Parts());
    // Read while the renderer still draws into the target, if there is one; only then is it turned
    // back to the display.
    const platform::Bitmap whole = renderer.Read(display);
    renderer.DrawInto(nullptr);
    // The whole frame is cut at the frozen parts, and `FindCut` adds to them where the shown frame
    // may be cut.
    cut.assign(frozen.Parts().begin(), frozen.Parts().end());
    frame.FindCut(cut);
    const int pixels = Compare(number, scene, kind, shown, whole, frozen.Area(), cut);
    // A frame drawn into a target left the display alone; without one, even a kept frame was drawn
    // over it.
    if (!into) PutBack(renderer, shown);
    return pixels;
}

int PaintCheck::Compare(std::uint64_t frame, std::string_view scene, Kind kind, const platform::Bitmap& shown,
                        const platform::Bitmap& whole, double frozenPixels, std::span<const platform::PixelRect> cut) {
    // Asked once both pictures are read, so that a change of size during either drawing is
    // noticed. A frame left out here or below adds nothing to the pixel totals.
    if (isSizeShown && !isSizeShown()) {
        ++tally.leftOut.resized;
        platform::Log::Info("The paint check leaves out frame {}: the window changed its size while it was drawn",
                            frame);
        return 0;
    }
    // Two empty pictures would agree in size, hence the last test; it also keeps `checkedPixels`
    // above zero for the divisions that follow.
    if (shown.width != whole.width || shown.height != whole.height || shown.pixels.empty()) {
        ++tally.leftOut.unreadable;
        platform::Log::Warning("The paint check could not read frame {}", frame);
        return 0;
    }
    ++tally.checked;
    checkedPixels += static_cast<double>(shown.width) * shown.height;
    heldPixels += frozenPixels;
    tally.heldShare = heldPixels / checkedPixels;
    Tolerate(cut, shown.width, shown.height);
    Within within{};
    int pixels = 0;
    int worst = 0;
    // The box starts inside out, so the first differing pixel sets all its sides. Right and bottom
    // lie one past the last pixel: differences at (3, 4) and (5, 4) give the box 3, 4, 3, 1.
    int left = shown.width;
    int top = shown.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const int difference = Difference(shown.At(x, y), whole.At(x, y));
            // No tolerance exceeds `kToleratedLevelsInCuts`, so the difference is a valid index
            // into `within`. Equal pixels land at index 0, which the tally passes over.
            if (difference <= tolerance[static_cast<size_t>(y) * shown.width + x]) {
                ++within.at(static_cast<size_t>(difference));
                continue;
            }
            ++pixels;
            worst = std::max(worst, difference);
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    // Comes before the early return, so that frames without a finding count towards the tolerated
    // share too.
    CountTolerated(within);
    if (pixels == 0) return 0;
    ++tally.differed;
    lastFinding = platform::DumpJson(platform::Json{{"frame", frame},
                                                    {"scene", scene},
                                                    {"kind", NameOf(kind)},
                                                    {"pixels", pixels},
                                                    {"worst", worst},
                                                    {"box", {left, top, right - left, bottom - top}},
                                                    {"display", {shown.width, shown.height}}});
    // Flushed at once, so the finding is in the file even if the run ends abruptly.
    out << lastFinding << std::endl;
    return pixels;
}

void PaintCheck::Tolerate(std::span<const platform::PixelRect> cut, int width, int height) {
    tolerance.assign(static_cast<size_t>(width) * height, kToleratedLevels);
    for (const platform::PixelRect& part : cut) {
        // Clipped, as a part reaching past the display would have the fill write outside its row
        // or the buffer.
        const platform::PixelRect inside = Intersect(part, {0, 0, width, height});
        if (inside.width <= 0) continue;
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            const auto row = tolerance.begin() + static_cast<std::ptrdiff_t>(y) * width;
            std::fill(row + inside.x, row + inside.x + inside.width, kToleratedLevelsInCuts);
        }
    }
}

void PaintCheck::CountTolerated(const Within& within) {
    static_assert(kToleratedLevelsInCuts == 2, "the last line counts pixels at one level and at two");
    Tally::Tolerated& tolerated = tally.tolerated;
    tolerated.oneLevel += within[1];
    tolerated.twoLevels += within[2];
    tolerated.share = static_cast<double>(tolerated.oneLevel + tolerated.twoLevels) / checkedPixels;
    // Goes from the highest level down and stops at the worst already known, so `worst` never
    // falls: with pixels at both levels it becomes 2 and the loop ends.
    for (int level = kToleratedLevelsInCuts; level > tolerated.worst; --level) {
        if (within.at(static_cast<size_t>(level)) > 0) tolerated.worst = level;
    }
}

platform::DeviceTexture* PaintCheck::WholeTarget(platform::Renderer& renderer, int width, int height) {
    // Also true after a failed creation, so a missing target is asked for again at the next kept
    // frame. The pointer returned stays owned by `whole` and holds until the target is made again.
    if (!whole || wholeWidth != width || wholeHeight != height) {
        whole = renderer.CreateTarget(width, height);
        wholeWidth = width;
        wholeHeight = height;
    }
    return whole.get();
}

void PaintCheck::PutBack(platform::Renderer& renderer, const platform::Bitmap& shown) {
    // A picture that could not be read cannot be put back; the display then keeps the frame drawn
    // whole.
    if (shown.pixels.empty()) return;
    if (!restorer || restorerWidth != shown.width || restorerHeight != shown.height) {
        restorer = renderer.CreateTexture(shown, platform::Sampling::Exact);
        restorerWidth = shown.width;
        restorerHeight = shown.height;
    } else {
        restorer->Update(shown);
    }
    if (!restorer) return;
    const auto width = static_cast<float>(shown.width);
    const auto height = static_cast<float>(shown.height);
    constexpr platform::Rgba kWhite{255, 255, 255, 255};
    const std::array<platform::Vertex, 4> quad{
        {{0, 0, kWhite, 0, 0}, {width, 0, kWhite, 1, 0}, {width, height, kWhite, 1, 1}, {0, height, kWhite, 0, 1}}};
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    // The quad spans the picture's own size, a texel to a pixel, and is drawn opaque so that
    // nothing of the whole frame shows through.
    renderer.Draw(restorer.get(), quad, kIndices, {0, 0, shown.width, shown.height}, platform::Blend::Opaque);
}

}  // namespace engine
