#pragma once

#include <vector>

#include "platform/media/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

/// Draws into a window through the graphics card, or in software where there is none. A shape covers the same pixels in
/// a target as on the window.
class SdlRenderer final : public Renderer {
public:
    explicit SdlRenderer(SDL_Window& window);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    std::unique_ptr<DeviceTexture> CreateTexture(const Bitmap& bitmap, Sampling sampling) override;
    std::unique_ptr<DeviceTexture> CreateTarget(int width, int height) override;
    void DrawInto(DeviceTexture* target) override;
    void Clear() override;
    Bitmap Read(PixelRect area) override;
    void Draw(DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices, PixelRect clip,
              Blend blend) override;

    PixelRect Pixels() const;
    void Present();

private:
    SDL_Renderer* renderer;
    bool drawsIntoTarget = false;
    /// The corners of a shape drawn into a target, moved as `Draw` tells.
    std::vector<Vertex> moved;
};

}  // namespace platform
