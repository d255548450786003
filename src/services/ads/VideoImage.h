#pragma once

#include <filesystem>

#include "engine/render/Image.h"
#include "platform/video/VideoPlayer.h"

namespace ORV {

/// An image that plays a video file once, on real time, and then rests on its last picture.
class VideoImage : public engine::Image {
public:
    /// False, after a warning, when the file cannot be played. A run without a sound device plays it silently.
    bool Play(const std::filesystem::path& file, bool withSound = true);

private:
    void Update() override;

    std::unique_ptr<platform::VideoPlayer> player;
    std::shared_ptr<engine::Texture> picture;
};

/// Shows a picture file on an image. False, after a warning, when it is missing or not a picture.
bool ShowPictureFile(engine::Image& image, const std::filesystem::path& file);

}  // namespace ORV
