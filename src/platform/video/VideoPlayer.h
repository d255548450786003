#pragma once

#include <filesystem>
#include <memory>

#include "platform/video/VideoDecoder.h"

namespace platform {

/// Plays one video file: hands out its pictures as time is fed in, and sends its sound to the sound device.
class VideoPlayer {
public:
    /// Null, after a warning, when the file cannot be played.
    static std::unique_ptr<VideoPlayer> Open(const std::filesystem::path& file, bool withSound);
    ~VideoPlayer();

    /// Moves on by `seconds`; true when Frame has changed.
    bool Advance(double seconds);
    const VideoFrame& Frame() const { return frame; }
    bool HasEnded() const { return decoder->HasEnded(); }

private:
    VideoPlayer(std::unique_ptr<VideoDecoder> decoder, bool withSound);

    std::unique_ptr<VideoDecoder> decoder;
    VideoFrame frame;
    double position = 0;
    std::uint32_t soundDevice = 0;
};

}  // namespace platform
