#pragma once

#include <cmath>
#include <memory>
#include <span>

#include "platform/media/Bitmap.h"

namespace platform {

/// A corner of a triangle, in display pixels; `u` and `v` run from 0 to 1 over the texture, from its top left.
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;
    float v = 0;
};

/// Any graphics card places corners on a grid of sixteenths of a pixel, and the renderer moves every corner to the
/// nearest step before it draws it. A corner that lies on a step stays there.
inline constexpr float kGridSteps = 16;

inline float OnGrid(float position) {
    return std::round(position * kGridSteps) / kGridSteps;
}

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// `Opaque` replaces what lies below, which spares reading it.
enum class Blend { Normal, Additive, Opaque };

/// How a texture is read between its texels: `Smooth` blends the nearest four, and `Exact` takes the nearest one,
/// which is cheaper and shows the same for a picture drawn a texel a pixel.
enum class Sampling { Smooth, Exact };

/// A picture held by a renderer. It must not outlive it.
class DeviceTexture {
public:
    virtual ~DeviceTexture() = default;
    /// Replaces the pixels with others of the same size.
    virtual void Update(const Bitmap& bitmap) = 0;
};

/// Draws batches of triangles.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<DeviceTexture> CreateTexture(const Bitmap& bitmap, Sampling sampling) = 0;
    /// A texture that can be drawn into as the display is, and drawn a texel a pixel; null if there can be none. What
    /// it holds at first is undefined.
    virtual std::unique_ptr<DeviceTexture> CreateTarget(int width, int height) = 0;
    /// Sends later clearing, drawing and reading into `target`, or to the display when it is null.
    virtual void DrawInto(DeviceTexture* target) = 0;
    virtual void Clear() = 0;
    /// What has been drawn so far in `area` of the display, or nothing if it cannot be read.
    virtual Bitmap Read(PixelRect area) = 0;
    /// Without a texture the triangles have their corners' colours.
    virtual void Draw(DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      PixelRect clip, Blend blend) = 0;
};

}  // namespace platform
