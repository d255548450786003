#pragma once

#include <array>

#include "engine/core/Math.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Where two rectangles of pixels overlap; empty or negative in size when they do not.
inline platform::PixelRect Intersect(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

inline platform::PixelRect Union(const platform::PixelRect& a, const platform::PixelRect& b) {
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

inline double AreaOf(const platform::PixelRect& rect) {
    return static_cast<double>(rect.width) * rect.height;
}

inline Rect ToRect(const platform::PixelRect& rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

/// The corners of `area`, in the order of `kQuadIndices`, with `uv.min` at `area.min`.
inline std::array<platform::Vertex, 4> Quad(const Rect& area, platform::Rgba color, const Rect& uv = {{0, 0}, {1, 1}}) {
    return {{{area.min.x, area.min.y, color, uv.min.x, uv.min.y},
             {area.max.x, area.min.y, color, uv.max.x, uv.min.y},
             {area.max.x, area.max.y, color, uv.max.x, uv.max.y},
             {area.min.x, area.max.y, color, uv.min.x, uv.max.y}}};
}

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr platform::Rgba kWhite{255, 255, 255, 255};

}  // namespace engine
