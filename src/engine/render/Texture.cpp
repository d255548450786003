/*
 * Gives the renderer a texture on demand from pixels kept in memory or decoded from a file.
 * `Upload` makes the device copy when there is none and notes the frame; `ReleaseIfIdle` drops a
 * copy that this frame did not draw, and the next `Upload` makes it again from the same source.
 */
#include "engine/render/Texture.h"

#include "engine/core/Time.h"
#include "platform/Log.h"

namespace engine {

// The size comes from `bitmap`, as `pixels` is moved from by then; `bitmap` must stay declared
// before `size`.
Texture::Texture(platform::Bitmap pixels, platform::Sampling sampling)
    : bitmap(std::move(pixels)), size(bitmap.width, bitmap.height), sampling(sampling) {}

Texture::Texture(std::filesystem::path file, Vec2 size, bool halved)
    : file(std::move(file)), size(size), halved(halved) {}

platform::Bitmap& Texture::Edit() {
    changed = true;
    ++edits;
    return bitmap;
}

platform::DeviceTexture* Texture::Upload(platform::Renderer& renderer) {
    drawnInFrame = Time::Frame();
    if (uploaded) {
        if (changed) uploaded->Update(bitmap);
    } else if (file.empty()) {
        uploaded = renderer.CreateTexture(bitmap, sampling);
    } else if (!unreadable) {
        LoadFile(renderer);
    }
    // A copy made just now already holds the latest edits.
    changed = false;
    return uploaded.get();
}

void Texture::LoadFile(platform::Renderer& renderer) {
    if (const auto image = platform::DecodeImageFile(file)) {
        uploaded =
            halved ? renderer.CreateTexture(image->Halved(), sampling) : renderer.CreateTexture(*image, sampling);
    }
    // Once set, this keeps later calls from decoding the file and logging again.
    unreadable = !uploaded;
    if (unreadable) platform::Log::Error("{}: the picture is missing or damaged", file.string());
}

void Texture::ReleaseIfIdle() {
    if (drawnInFrame != Time::Frame()) uploaded.reset();
}

}  // namespace engine
