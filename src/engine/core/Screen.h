#pragma once

#include "engine/core/Math.h"

namespace engine {

constexpr Vec2 kCanvasSize{1920, 1080};
/// What a backdrop must cover: the canvas widened to 21:9 and heightened to 4:3.
constexpr Vec2 kBackdropSize{2520, 1440};
constexpr float kPixelsPerUnit = 100;

constexpr Vec2 WorldToCanvas(Vec2 world) {
    return world * kPixelsPerUnit;
}
constexpr Vec2 CanvasToWorld(Vec2 canvas) {
    return canvas / kPixelsPerUnit;
}

/// How the canvas lies on the display: centred, whole, and as large as fits.
class Screen {
public:
    explicit Screen(Vec2 pixels) : pixels(std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)) {}

    /// The display's size in its own pixels.
    Vec2 Pixels() const { return pixels; }
    /// Width over height.
    float Aspect() const { return pixels.x / pixels.y; }
    /// Display pixels for each canvas pixel.
    float Scale() const { return std::min(pixels.x / kCanvasSize.x, pixels.y / kCanvasSize.y); }
    /// What can be seen, in canvas pixels: from the canvas's size up to a backdrop's.
    Vec2 VisibleSize() const {
        return {std::min(pixels.x / Scale(), kBackdropSize.x), std::min(pixels.y / Scale(), kBackdropSize.y)};
    }
    /// From world units to display pixels, whose y points down.
    Affine WorldToPixels() const { return Affine::From(pixels / 2, 0, Vec2{1, -1} * Scale() * kPixelsPerUnit); }

private:
    Vec2 pixels;
};

}  // namespace engine
