#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height);

    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Whether no pixel lets anything through, so that the picture can be drawn without blending.
    bool IsOpaque() const;
    /// The least rectangle round everything that is not transparent; empty when nothing is.
    PixelRect InkBounds() const;
    Bitmap Cropped(const PixelRect& area) const;

    /// Turns premultiplied colour into straight colour, and spreads it into the transparent pixels next to the ink, so
    /// that filtering leaves no dark fringe.
    void StraightenAlpha();

    /// Copies `source` to (x, y) and repeats its edges `extrusion` pixels outwards.
    void Paste(const Bitmap& source, int x, int y, int extrusion);

    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace bake
