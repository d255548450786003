/*
 * Each frame compares the display's pixel size with the one last tiled for, and rebuilds the
 * copies only when it differs. A band that is not empty gets a clipping node, filled from a grid
 * that is centred on the display rather than on the band.
 */
#include "engine/ui/Letterbox.h"

#include <cmath>
#include <utility>

#include "engine/core/Application.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// More copies along a band than this are drawn larger, so that a display of any shape costs few.
constexpr int kMostTilesAlong = 12;

struct Span {
    int first = 0;
    int last = -1;
};

/// The copies, centred on multiples of `tile` from the centre, that reach into `from` to `to`.
Span Reaching(float from, float to, float tile) {
    // With a tile of 100, a band from 120 to 260 gives 1 to 3: the copies at 100, 200 and 300
    // cover 50 to 350.
    return {static_cast<int>(std::floor(from / tile + 0.5f)), static_cast<int>(std::ceil(to / tile - 0.5f))};
}

}  // namespace

Letterbox& Letterbox::AddTo(Node& parent, std::string tileSprite) {
    return parent.AddCanvas("Letterbox", kBandsLayer).Add<Letterbox>(std::move(tileSprite));
}

void Letterbox::LateUpdate() {
    const Vec2 pixels = App().GetScreen().Pixels();
    if (std::exchange(tiledFor, pixels) != pixels) Tile();
}

void Letterbox::Tile() {
    GetNode().DestroyChildren();
    const Sprite* sprite = GetSprite(tileSprite);
    if (!sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return;
    for (const Rect& band : App().GetScreen().Bands()) {
        if (band.IsEmpty()) continue;
        const Vec2 along{band.Size().x / sprite->Size().x, band.Size().y / sprite->Size().y};
        // Whole factors only, at least 1: a band 30 sprites long gives ceil(30 / 12) = 3, so 10
        // lengths span it.
        const float scale = std::max(1.f, std::ceil(std::max(along.x, along.y) / kMostTilesAlong));
        const Vec2 tile = sprite->Size() * scale;
        Node& node = GetNode().AddChild("Band").SetSize(band.Size()).SetPosition(band.Centre()).SetClips(true);
        const Span columns = Reaching(band.min.x, band.max.x, tile.x);
        const Span rows = Reaching(band.min.y, band.max.y, tile.y);
        for (int column = columns.first; column <= columns.last; ++column) {
            for (int row = rows.first; row <= rows.last; ++row) {
                const Vec2 centre{static_cast<float>(column) * tile.x, static_cast<float>(row) * tile.y};
                // The grid counts from the display's centre but a child from its band's, so the
                // band's centre is subtracted.
                node.AddChild("Tile")
                    .SetPosition(centre - band.Centre())
                    .SetScale(scale)
                    .Add<Image>()
                    .SetSprite(sprite);
            }
        }
    }
}

}  // namespace engine
