#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

constexpr Vec2 kCanvasSize{1920, 1080};
/// What a backdrop must cover: the canvas widened to 2.4:1 and heightened to 5:4. Any display from the one shape to
/// the other shows scenery to its edges.
constexpr Vec2 kBackdropSize{2592, 1536};
constexpr float kPixelsPerUnit = 100;
/// The layer of the bands that lie beyond a backdrop on a display of a more extreme shape. It alone is drawn there.
constexpr int kBandsLayer = -1000;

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
    /// The whole display, in canvas pixels.
    Vec2 DisplaySize() const { return pixels / Scale(); }
    /// What can be seen, in canvas pixels: from the canvas's size up to a backdrop's.
    Vec2 VisibleSize() const {
        const Vec2 display = DisplaySize();
        return {std::min(display.x, kBackdropSize.x), std::min(display.y, kBackdropSize.y)};
    }
    /// The parts of the display beyond what can be seen, in canvas pixels about the centre: left and right, or below
    /// and above. Empty where the display's shape lies within a backdrop's.
    std::array<Rect, 2> Bands() const {
        const Vec2 display = DisplaySize() / 2;
        const Vec2 visible = VisibleSize() / 2;
        if (display.x > visible.x) {
            return {Rect{{-display.x, -display.y}, {-visible.x, display.y}},
                    Rect{{visible.x, -display.y}, {display.x, display.y}}};
        }
        return {Rect{{-display.x, -display.y}, {display.x, -visible.y}},
                Rect{{-display.x, visible.y}, {display.x, display.y}}};
    }
    /// From world units to display pixels, whose y points down.
    Affine WorldToPixels() const { return Affine::From(pixels / 2, 0, Vec2{1, -1} * Scale() * kPixelsPerUnit); }

private:
    Vec2 pixels;
};

}  // namespace engine
