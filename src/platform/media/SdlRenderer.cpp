#include "platform/media/SdlRenderer.h"

#include <SDL.h>

#include <stdexcept>

namespace platform {
namespace {

/// The graphics card turns a target upside down against the window, so it gives a pixel whose centre lies on an edge
/// to the other side: a quad from 10.5 to 20.5 down covers rows 11 to 20 on the window and 10 to 19 in a target. Moved
/// down by one step of the card's grid of positions within a pixel, the shape breaks those ties as on the window.
constexpr float kTargetShift = 1.f / 256;

class SdlTexture final : public DeviceTexture {
public:
    explicit SdlTexture(SDL_Texture* texture) : texture(texture) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }

    void Update(const Bitmap& bitmap) override {
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Rgba)));
    }

    SDL_Texture* const texture;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

SdlRenderer::~SdlRenderer() {
    SDL_DestroyRenderer(renderer);
}

std::unique_ptr<DeviceTexture> SdlRenderer::CreateTexture(const Bitmap& bitmap, Sampling sampling) {
    SDL_Texture* created =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    if (!created) return nullptr;
    SDL_SetTextureScaleMode(created, sampling == Sampling::Exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    auto texture = std::make_unique<SdlTexture>(created);
    texture->Update(bitmap);
    return texture;
}

std::unique_ptr<DeviceTexture> SdlRenderer::CreateTarget(int width, int height) {
    SDL_Texture* created = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!created) return nullptr;
    SDL_SetTextureScaleMode(created, SDL_ScaleModeNearest);
    return std::make_unique<SdlTexture>(created);
}

void SdlRenderer::DrawInto(DeviceTexture* target) {
    drawsIntoTarget = target != nullptr;
    SDL_SetRenderTarget(renderer, target ? static_cast<SdlTexture*>(target)->texture : nullptr);
}

void SdlRenderer::Clear() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

Bitmap SdlRenderer::Read(PixelRect area) {
    Bitmap bitmap(area.width, area.height);
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    const int pitch = area.width * static_cast<int>(sizeof(Rgba));
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) return {};
    return bitmap;
}

void SdlRenderer::Draw(DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       PixelRect clip, Blend blend) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    SDL_Texture* picture = texture ? static_cast<SdlTexture*>(texture)->texture : nullptr;
    const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD
                               : blend == Blend::Opaque ? SDL_BLENDMODE_NONE
                                                        : SDL_BLENDMODE_BLEND;
    picture ? SDL_SetTextureBlendMode(picture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer, &area);
    if (drawsIntoTarget) {
        moved.assign(vertices.begin(), vertices.end());
        for (Vertex& corner : moved) corner.y += kTargetShift;
        vertices = moved;
    }
    SDL_RenderGeometry(renderer, picture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

PixelRect SdlRenderer::Pixels() const {
    PixelRect pixels;
    SDL_GetRendererOutputSize(renderer, &pixels.width, &pixels.height);
    return pixels;
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer);
}

}  // namespace platform
