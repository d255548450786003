#pragma once

#include <vector>

#include "platform/media/Renderer.h"

namespace playtest {

/// Draws into memory, filtering textures as a graphics card does, so that pictures need no display.
class SoftwareRenderer final : public platform::Renderer {
public:
    SoftwareRenderer(int width, int height) : display(width, height) {}

    /// Always smooth, which is exact where a texel falls on a pixel.
    std::unique_ptr<platform::DeviceTexture> CreateTexture(const platform::Bitmap& bitmap,
                                                           platform::Sampling sampling) override;
    std::unique_ptr<platform::DeviceTexture> CreateTarget(int width, int height) override;
    void DrawInto(platform::DeviceTexture* into) override;
    void Clear() override;
    platform::Bitmap Read(platform::PixelRect area) override;
    void Draw(platform::DeviceTexture* texture, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::PixelRect clip, platform::Blend blend) override;

    /// How much of each pixel of an area of the display something hides, from 0 to 1, row by row.
    struct Opacity {
        platform::PixelRect area;
        std::vector<float> shares = std::vector<float>(static_cast<size_t>(area.width) * area.height);

        size_t Index(int x, int y) const {
            return static_cast<size_t>(y - area.y) * static_cast<size_t>(area.width) + static_cast<size_t>(x - area.x);
        }
        float At(int x, int y) const { return shares[Index(x, y)]; }
        float& At(int x, int y) { return shares[Index(x, y)]; }
    };
    /// Lays over `opacity` how much a fan of triangles, drawn as `Draw` draws it, hides of what lies beneath it.
    void Veil(platform::DeviceTexture* texture, std::span<const platform::Vertex> fan, platform::PixelRect clip,
              platform::Blend blend, Opacity& opacity) const;

    /// Shows a display of another size, black, as a window does once it is resized.
    void Resize(int width, int height) {
        display = platform::Bitmap(width, height);
        target = &display;
    }
    /// What the display shows.
    const platform::Bitmap& Picture() const { return display; }

private:
    platform::Bitmap display;
    /// Where drawing goes: the display or a texture.
    platform::Bitmap* target = &display;
};

}  // namespace playtest
