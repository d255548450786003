#include "playtest/SightCover.h"

#include <algorithm>
#include <functional>

#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "game/level/customers/SeatController.h"
#include "game/widgets/effects/Effects.h"
#include "game/widgets/guides/Guides.h"
#include "game/widgets/guides/TutorialMask.h"

namespace playtest {
namespace {

using engine::Painter;
using platform::PixelRect;

/// Where a pixel counts as the text's ink, and as hidden.
constexpr float kInk = 0.5f;
/// Less than this share of a text's ink, such as the tip of an outline, may be hidden.
constexpr float kSliver = 0.01f;

/// What one graphic drew, as a run of the painter's shapes.
struct Drawn {
    const engine::Graphic* graphic = nullptr;
    std::span<const Painter::DrawnShape> shapes;
    PixelRect bounds;
    /// The sum of its shapes' areas, within the display.
    double area = 0;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    return right > x && bottom > y ? PixelRect{x, y, right - x, bottom - y} : PixelRect{};
}

bool IsEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

/// Around the shape's corners, within its clip and the display.
PixelRect BoundsOf(const Painter::DrawnShape& shape, const PixelRect& display) {
    float left = shape.corners.front().x, right = left;
    float top = shape.corners.front().y, bottom = top;
    for (const platform::Vertex& corner : shape.corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    const PixelRect around{x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
    return Intersect(Intersect(around, shape.clip), display);
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

std::vector<Drawn> GroupByGraphic(std::span<const Painter::DrawnShape> shapes, const PixelRect& display) {
    std::vector<Drawn> drawn;
    for (size_t first = 0; first < shapes.size();) {
        size_t end = first;
        PixelRect bounds;
        double area = 0;
        for (; end < shapes.size() && shapes[end].graphic == shapes[first].graphic; ++end) {
            const PixelRect shape = BoundsOf(shapes[end], display);
            bounds = Union(bounds, shape);
            area += IsEmpty(shape) ? 0 : static_cast<double>(shape.width) * shape.height;
        }
        drawn.push_back({shapes[first].graphic, shapes.subspan(first, end - first), bounds, area});
        first = end;
    }
    return drawn;
}

void Veil(const Drawn& drawn, SoftwareRenderer& renderer, SoftwareRenderer::Opacity& opacity) {
    for (const Painter::DrawnShape& shape : drawn.shapes) {
        platform::DeviceTexture* texture = nullptr;
        if (shape.texture) {
            texture = shape.texture->Upload(renderer);
            if (!texture) continue;
        }
        renderer.Veil(texture, shape.corners, shape.clip, shape.blend, opacity);
    }
}

/// Whether it lies over all that the game shows, as the shade of a panel or a lesson does, rather than strewn
/// across it as sparks are.
bool Shades(const Drawn& drawn, const PixelRect& shown) {
    constexpr double kMostlyFilled = 0.9;
    return Intersect(drawn.bounds, shown) == shown && drawn.area >= kMostlyFilled * shown.width * shown.height;
}

/// Where the game shows on the display, which may leave bands at its sides.
PixelRect ShownArea(const PixelRect& display) {
    const engine::Screen& screen = engine::App().GetScreen();
    const engine::Rect visible =
        screen.WorldToPixels().Bounds(engine::Rect::Around({}, engine::CanvasToWorld(screen.VisibleSize())));
    // Whole pixels that it covers, for edges that the transforms round.
    const int left = static_cast<int>(std::ceil(visible.min.x));
    const int top = static_cast<int>(std::ceil(visible.min.y));
    const PixelRect inner{left, top, static_cast<int>(std::floor(visible.max.x)) - left,
                          static_cast<int>(std::floor(visible.max.y)) - top};
    return Intersect(inner, display);
}

/// Whether the node belongs to a tip of the kind that a tap on something calls up and the next tap sends away.
bool IsTip(const engine::Node& node) {
    for (const engine::Node* above = &node; above; above = above->Parent()) {
        if (above->Name() == game::ui::kTooltipName) return true;
    }
    return false;
}

/// Whether the node belongs to an effect that passes over in a moment, such as the cheer over a serving.
bool IsPassing(const engine::Node& node) {
    return node.GetInParents<game::ui::PassingEffect>() != nullptr;
}

/// The order board whose bubble the node is, if it is one.
const engine::Node* BoardOfBubble(const engine::Node& node) {
    const engine::Node* board = node.Parent();
    const bool isBubble =
        node.Name() == game::SeatController::kPaperName && board && board->Name() == game::SeatController::kBoardName;
    return isBubble ? board : nullptr;
}

bool IsWithin(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* above = &node; above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

/// What the player is meant to read: a text, or the bubble of a guest's order, with the dishes that it holds.
struct Readable {
    std::string words;
    /// What is drawn over it as a part of it, such as an order's dishes; none for a text.
    const engine::Node* whole = nullptr;
};

std::optional<Readable> ReadableOf(const engine::Graphic& graphic) {
    if (const auto* text = dynamic_cast<const engine::Text*>(&graphic)) return Readable{.words = text->Words()};
    if (const engine::Node* board = BoardOfBubble(graphic.GetNode())) {
        return Readable{.words = "the order of " + board->Parent()->Path(), .whole = board};
    }
    return std::nullopt;
}

/// How much of the text's ink the later drawings hide, and which of them hides most.
std::optional<CoveredText> Inspect(std::span<const Drawn> drawn, size_t index, const Readable& readable,
                                   const std::function<bool(const Drawn&)>& standsInFront, SoftwareRenderer& renderer) {
    const Drawn& text = drawn[index];
    SoftwareRenderer::Opacity ink{.area = text.bounds};
    Veil(text, renderer, ink);
    const auto inkCount = std::ranges::count_if(ink.shares, [](float share) { return share >= kInk; });
    if (inkCount == 0) return std::nullopt;

    SoftwareRenderer::Opacity hidden{.area = text.bounds};
    // Each drawing that hides some of it, with the ink that it hides.
    std::vector<std::pair<const engine::Graphic*, std::ptrdiff_t>> hiders;
    for (const Drawn& later : drawn.subspan(index + 1)) {
        // Sparks and confetti pass over in a moment, and a tip that the player called up goes at the next tap.
        const engine::Node& node = later.graphic->GetNode();
        if (dynamic_cast<const engine::ParticleEmitter*>(later.graphic) || IsTip(node) || IsPassing(node)) continue;
        if (readable.whole && IsWithin(node, *readable.whole)) continue;
        if (standsInFront(later)) continue;
        const PixelRect overlap = Intersect(later.bounds, text.bounds);
        if (IsEmpty(overlap)) continue;
        SoftwareRenderer::Opacity alone{.area = overlap};
        Veil(later, renderer, alone);
        std::ptrdiff_t count = 0;
        for (int y = overlap.y; y < overlap.y + overlap.height; ++y) {
            for (int x = overlap.x; x < overlap.x + overlap.width; ++x) {
                if (ink.At(x, y) < kInk) continue;
                float& share = hidden.At(x, y);
                share = 1 - (1 - share) * (1 - alone.At(x, y));
                count += alone.At(x, y) >= kInk ? 1 : 0;
            }
        }
        if (count > 0) hiders.emplace_back(later.graphic, count);
    }
    std::ptrdiff_t hiddenCount = 0;
    for (size_t i = 0; i < ink.shares.size(); ++i) hiddenCount += ink.shares[i] >= kInk && hidden.shares[i] >= kInk;
    const float share = static_cast<float>(hiddenCount) / static_cast<float>(inkCount);
    if (share <= kSliver || hiders.empty()) return std::nullopt;
    const auto most = std::ranges::max_element(hiders, {}, [](const auto& entry) { return entry.second; });
    return CoveredText{.words = readable.words, .coveredBy = most->first->GetNode().Path(), .share = share};
}

}  // namespace

std::vector<CoveredText> FindCoveredTexts(const Painter& painter, SoftwareRenderer& renderer) {
    const engine::Vec2 size = engine::App().GetScreen().Pixels();
    const PixelRect display{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const std::vector<Painter::DrawnShape> shapes = painter.DrawnShapes();
    const std::vector<Drawn> drawn = GroupByGraphic(shapes, display);
    // Only what is drawn after the last shade is meant to be read, but for the guests' orders: a level's offer leaves
    // them in view, as what the player weighs. There the panel, the largest drawing over the shade, and what belongs to
    // it stand in front of them by design; what is put beside it should leave them whole. A lesson has no panel: its
    // chef, words and hand hide no order, whether in its light or in its shade, where the player still follows them.
    const PixelRect shown = ShownArea(display);
    size_t first = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (Shades(drawn[i], shown)) first = i + 1;
    }
    const auto* lesson = first > 0 ? drawn[first - 1].graphic->GetNode().Get<game::ui::TutorialMask>() : nullptr;
    const Drawn* panel = nullptr;
    for (size_t i = first; i < drawn.size() && !lesson; ++i) {
        if (!panel || drawn[i].area > panel->area) panel = &drawn[i];
    }
    const auto isOnPanel = [&](const Drawn& later) {
        return Shades(later, shown) || (panel && IsWithin(later.graphic->GetNode(), panel->graphic->GetNode()));
    };
    const auto nothing = [](const Drawn&) { return false; };
    std::vector<CoveredText> covered;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const std::optional<Readable> readable = ReadableOf(*drawn[i].graphic);
        if (!readable || IsEmpty(drawn[i].bounds)) continue;
        const bool isBeneath = i < first;
        if (isBeneath && !readable->whole) continue;
        if (auto found =
                Inspect(drawn, i, *readable, isBeneath ? std::function(isOnPanel) : std::function(nothing), renderer)) {
            covered.push_back(std::move(*found));
        }
    }
    return covered;
}

}  // namespace playtest
