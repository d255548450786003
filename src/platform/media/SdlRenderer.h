#pragma once

#include <vector>

#include "platform/media/Renderer.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class SdlTexture;

/// Draws into a window through the graphics card, or in software where there is none. A shape covers the same pixels in
/// a target as on the window: a target holds its picture upside down, and every corner lies on a sixteenth of a pixel.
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
    /// Where `area` of what is drawn into lies in the renderer's own terms.
    SDL_Rect Placed(PixelRect area) const;

    SDL_Renderer* renderer;
    /// The target drawn into, or null for the window.
    SdlTexture* into = nullptr;
    /// The corners of a shape as they are drawn: on the grid, and turned upside down for a target or to show one.
    std::vector<Vertex> placed;
};

}  // namespace platform
