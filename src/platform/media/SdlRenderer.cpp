#include "platform/media/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

/// A texture that can be drawn into holds its picture upside down. The graphics card turns a target upside down against
/// the window, so it gives a pixel whose centre lies on an edge to the other side: a quad from 10.5 to 20.5 down would
/// cover rows 11 to 20 on the window and 10 to 19 in a target. Drawn upside down into it, each shape falls on the
/// card's own grid as it does on the window, and covers the same pixels with the same texels.
class SdlTexture final : public DeviceTexture {
public:
    SdlTexture(SDL_Texture* texture, int height, bool isTarget)
        : texture(texture), height(height), isTarget(isTarget) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }

    void Update(const Bitmap& bitmap) override {
        SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Rgba)));
    }

    SDL_Texture* const texture;
    const int height;
    const bool isTarget;
};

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
    auto texture = std::make_unique<SdlTexture>(created, bitmap.height, false);
    texture->Update(bitmap);
    return texture;
}

std::unique_ptr<DeviceTexture> SdlRenderer::CreateTarget(int width, int height) {
    SDL_Texture* created = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!created) return nullptr;
    SDL_SetTextureScaleMode(created, SDL_ScaleModeNearest);
    return std::make_unique<SdlTexture>(created, height, true);
}

void SdlRenderer::DrawInto(DeviceTexture* target) {
    into = static_cast<SdlTexture*>(target);
    SDL_SetRenderTarget(renderer, into ? into->texture : nullptr);
}

void SdlRenderer::Clear() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

Bitmap SdlRenderer::Read(PixelRect area) {
    Bitmap bitmap(area.width, area.height);
    const SDL_Rect rect = Placed(area);
    const int pitch = area.width * static_cast<int>(sizeof(Rgba));
    if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) return {};
    if (into) {
        for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + area.width, &bitmap.At(0, bottom));
    }
    return bitmap;
}

SDL_Rect SdlRenderer::Placed(PixelRect area) const {
    return {area.x, into ? into->height - area.y - area.height : area.y, area.width, area.height};
}

void SdlRenderer::Draw(DeviceTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       PixelRect clip, Blend blend) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    SDL_Texture* picture = texture ? static_cast<SdlTexture*>(texture)->texture : nullptr;
    const SDL_BlendMode mode = blend == Blend::Additive ? SDL_BLENDMODE_ADD
                               : blend == Blend::Opaque ? SDL_BLENDMODE_NONE
                                                        : SDL_BLENDMODE_BLEND;
    picture ? SDL_SetTextureBlendMode(picture, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);
    const SDL_Rect area = Placed(clip);
    SDL_RenderSetClipRect(renderer, &area);
    const bool isTarget = texture && static_cast<SdlTexture*>(texture)->isTarget;
    placed.assign(vertices.begin(), vertices.end());
    // Every corner goes on the card's grid: the card finds a corner's place by other sums in a target than on the
    // window, which can part in the last bit, and for a corner half way between two steps would put it on one step in
    // the target and on the other on the window, giving a pixel beside its edges to another shape.
    for (Vertex& corner : placed) {
        corner.x = OnGrid(corner.x);
        corner.y = OnGrid(corner.y);
        // Turned after it is placed, which is exact on the grid, so that a corner half way between two steps goes
        // the same way in both.
        if (into) corner.y = static_cast<float>(into->height) - corner.y;
        if (isTarget) corner.v = 1 - corner.v;
    }
    SDL_RenderGeometry(renderer, picture, reinterpret_cast<const SDL_Vertex*>(placed.data()),
                       static_cast<int>(placed.size()), indices.data(), static_cast<int>(indices.size()));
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
