/*
 * Brings files onto an image: Play opens a video whose frames Update copies into a texture, and
 * ShowPictureFile decodes a still picture once.
 */
#include "services/ads/VideoImage.h"

#include <cstring>

#include "engine/core/Application.h"
#include "engine/render/Texture.h"
#include "services/core/LogUtil.h"

namespace ORV {

bool VideoImage::Play(const std::filesystem::path& file, bool withSound) {
    player = platform::VideoPlayer::Open(file, withSound && engine::App().GetAudioDevice());
    return player != nullptr;
}

void VideoImage::Update() {
    if (!player || !player->Advance(engine::Time::RealDelta())) return;
    const platform::VideoFrame& frame = player->Frame();
    // A new texture is made only for the first frame or a changed frame size. Later frames are
    // written into the one the image already holds.
    if (!picture || picture->Size() != engine::Vec2(frame.width, frame.height)) {
        picture = std::make_shared<engine::Texture>(platform::Bitmap(frame.width, frame.height));
        SetTexture(picture);
    }
    // Only width and height were compared, so the copy relies on both buffers having the same
    // pixel layout.
    std::memcpy(picture->Edit().pixels.data(), frame.pixels.data(), frame.pixels.size());
}

bool ShowPictureFile(engine::Image& image, const std::filesystem::path& file) {
    std::optional<platform::Bitmap> bitmap = platform::DecodeImageFile(file);
    if (!bitmap) {
        Log::Warning("Cannot show the picture {}", file.string());
        return false;
    }
    image.SetTexture(std::make_shared<engine::Texture>(std::move(*bitmap)));
    return true;
}

}  // namespace ORV
