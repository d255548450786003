#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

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

/// Where a side from `from` to `to`, with texture coordinates `atFrom` and `atTo`, meets `at`: its texture coordinate
/// there, which is exact at either end.
inline float Along(float from, float to, float atFrom, float atTo, float at) {
    if (at == from) return atFrom;
    if (at == to) return atTo;
    return atFrom + (at - from) / (to - from) * (atTo - atFrom);
}

/// A shape that is an upright rectangle whose texture runs along its sides, cut to `part`, which has whole pixels for
/// corners; none for any other shape. Each pixel within `part` is covered as before and blends the same texels, by
/// weights that rounding may move a little (`PaintCheck::kToleratedLevelsInCuts`). All corners of a shape have one
/// colour.
inline std::optional<std::array<platform::Vertex, 4>> CutUpright(std::span<const platform::Vertex> shape,
                                                                 const Rect& part) {
    if (shape.size() != 4) return std::nullopt;
    const platform::Vertex& a = shape[0];
    const platform::Vertex& b = shape[1];
    const platform::Vertex& c = shape[2];
    const platform::Vertex& d = shape[3];
    const bool isUpright = a.x == d.x && b.x == c.x && a.y == b.y && c.y == d.y;
    if (!isUpright || a.u != d.u || b.u != c.u || a.v != b.v || c.v != d.v) return std::nullopt;
    const float left = std::clamp(a.x, part.min.x, part.max.x);
    const float right = std::clamp(b.x, part.min.x, part.max.x);
    const float top = std::clamp(a.y, part.min.y, part.max.y);
    const float bottom = std::clamp(d.y, part.min.y, part.max.y);
    const float uLeft = Along(a.x, b.x, a.u, b.u, left);
    const float uRight = Along(a.x, b.x, a.u, b.u, right);
    const float vTop = Along(a.y, d.y, a.v, d.v, top);
    const float vBottom = Along(a.y, d.y, a.v, d.v, bottom);
    return std::array<platform::Vertex, 4>{{{left, top, a.color, uLeft, vTop},
                                            {right, top, a.color, uRight, vTop},
                                            {right, bottom, a.color, uRight, vBottom},
                                            {left, bottom, a.color, uLeft, vBottom}}};
}

constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr platform::Rgba kWhite{255, 255, 255, 255};

}  // namespace engine
