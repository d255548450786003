#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Covers the bands of a display whose shape lies beyond what backdrops are drawn for (`Screen::Bands`) with copies of
/// one sprite, laid edge to edge from the display's centre, so that no part of the display is left black. It follows
/// every change of the display's size.
class Letterbox final : public Component {
public:
    /// On a canvas of its own under `parent`, on the bands' layer.
    static Letterbox& AddTo(Node& parent, std::string tileSprite);

    explicit Letterbox(std::string tileSprite) : tileSprite(std::move(tileSprite)) {}

private:
    void LateUpdate() override;
    void Tile();

    std::string tileSprite;
    Vec2 tiledFor;
};

}  // namespace engine
