#include "playtest/SightShade.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/render/Texture.h"
#include "game/widgets/Style.h"
#include "game/widgets/guides/TutorialMask.h"

namespace playtest {
namespace {

using engine::Painter;
using platform::Bitmap;

/// A jump between neighbours that neither the soft edge of the light nor rounding makes: at the gallery's smallest
/// display the edge rises by less than a tenth of the full shade from one pixel to the next, and the share measured
/// at a pixel is off by at most one level in `kLeastContrast`, under two hundredths.
constexpr float kStep = 0.12f;
/// A step along fewer pixels than this is no line, such as where two neighbours of little contrast both round apart.
constexpr int kLeastLength = 8;
/// Levels between what lies beneath a pixel and the shade's colour, in the channel that tells most, below which the
/// share of the shade there is not measured.
constexpr float kLeastContrast = 64;

/// The run of shapes that the lesson's shade drew, if the frame shows one: those of the graphics of its mask's node.
std::optional<std::pair<size_t, size_t>> ShadeShapes(std::span<const Painter::DrawnShape> shapes) {
    std::optional<std::pair<size_t, size_t>> run;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (!shapes[i].graphic->GetNode().Get<game::ui::TutorialMask>()) continue;
        if (!run || run->second != i) run = {i, i};
        run->second = i + 1;
    }
    return run;
}

/// The frame drawn whole into a target, up to the shade and then with it: what lies beneath each pixel, and what the
/// shade makes of it. What lies beneath is drawn once, and the shade over it.
std::pair<Bitmap, Bitmap> DrawWithoutAndWith(std::span<const Painter::DrawnShape> shapes, size_t shadeBegins,
                                             size_t shadeEnds, SoftwareRenderer& renderer) {
    const Bitmap& display = renderer.Picture();
    const platform::PixelRect area{0, 0, display.width, display.height};
    const std::unique_ptr<platform::DeviceTexture> target = renderer.CreateTarget(display.width, display.height);
    renderer.DrawInto(target.get());
    renderer.Clear();
    std::vector<int> fan;
    const auto draw = [&](std::span<const Painter::DrawnShape> run) {
        for (const Painter::DrawnShape& shape : run) {
            platform::DeviceTexture* texture = shape.texture ? shape.texture->Upload(renderer) : nullptr;
            if (shape.texture && !texture) continue;
            fan.clear();
            for (int corner = 1; corner + 1 < static_cast<int>(shape.corners.size()); ++corner) {
                fan.insert(fan.end(), {0, corner, corner + 1});
            }
            renderer.Draw(texture, shape.corners, fan, shape.clip, shape.blend);
        }
    };
    draw(shapes.first(shadeBegins));
    Bitmap without = renderer.Read(area);
    draw(shapes.subspan(shadeBegins, shadeEnds - shadeBegins));
    Bitmap with = renderer.Read(area);
    renderer.DrawInto(nullptr);
    return {std::move(without), std::move(with)};
}

std::array<float, 3> Channels(platform::Rgba pixel) {
    return {static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b)};
}

/// How much of the shade lies over each pixel, from 0 to 1 for the shade at its fullest; NaN where it cannot tell.
std::vector<float> ShadeShares(const Bitmap& without, const Bitmap& with) {
    const engine::Color shade = game::ui::kShade;
    const std::array<float, 3> colour{shade.r * 255, shade.g * 255, shade.b * 255};
    std::vector<float> shares(without.pixels.size(), std::nanf(""));
    for (size_t i = 0; i < shares.size(); ++i) {
        const std::array<float, 3> beneath = Channels(without.pixels[i]);
        const std::array<float, 3> shown = Channels(with.pixels[i]);
        size_t best = 0;
        for (size_t channel = 1; channel < 3; ++channel) {
            if (std::abs(beneath[channel] - colour[channel]) > std::abs(beneath[best] - colour[best])) best = channel;
        }
        const float contrast = beneath[best] - colour[best];
        if (std::abs(contrast) < kLeastContrast) continue;
        shares[i] = (beneath[best] - shown[best]) / contrast / shade.a;
    }
    return shares;
}

/// Adds each run of steps between the pixels `at(i, j)` and `at(i, j) + across`, along lines of `count` pixels.
void FindRuns(const std::vector<float>& shares, int lines, int count, const auto& at, size_t across, bool isAlongRow,
              std::vector<ShadeStep>& steps) {
    for (int line = 0; line < lines; ++line) {
        ShadeStep run;
        for (int i = 0; i <= count; ++i) {
            const size_t here = i < count ? at(line, i) : 0;
            const float jump = i < count ? std::abs(shares[here] - shares[here + across]) : 0;
            // NaN compares false: a pixel that cannot tell ends the run.
            if (jump >= kStep) {
                if (run.length == 0)
                    run = {.x = isAlongRow ? i : line, .y = isAlongRow ? line : i, .isAlongRow = isAlongRow};
                ++run.length;
                run.jump = std::max(run.jump, jump);
                continue;
            }
            if (run.length >= kLeastLength) steps.push_back(run);
            run = {};
        }
    }
}

}  // namespace

std::vector<ShadeStep> FindShadeSteps(const Painter& painter, SoftwareRenderer& renderer) {
    const std::vector<Painter::DrawnShape> shapes = painter.DrawnShapes();
    const auto run = ShadeShapes(shapes);
    if (!run) return {};
    const auto [without, with] = DrawWithoutAndWith(shapes, run->first, run->second, renderer);
    const std::vector<float> shares = ShadeShares(without, with);
    const int width = without.width;
    const int height = without.height;
    const auto index = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
    std::vector<ShadeStep> steps;
    // Between each row and the next, along the row; then between each column and the next, along the column.
    FindRuns(
        shares, height - 1, width, [&](int row, int x) { return index(x, row); }, width, true, steps);
    FindRuns(
        shares, width - 1, height, [&](int column, int y) { return index(column, y); }, 1, false, steps);
    return steps;
}

}  // namespace playtest
