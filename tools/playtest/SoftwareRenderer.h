#pragma once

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
