#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// One picture of a video: red, green, blue and alpha bytes, row by row from the top.
struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Reads a video file from its start to its end. The decoding libraries are large, so the implementation lives in a
/// module of its own that is loaded when the first video plays.
class VideoDecoder {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// The module's entry point. It gives null for a file that holds no video it can read.
    using Open = VideoDecoder*(const char* file);
    static constexpr const char* kEntryPoint = "BrinehallOpenVideo";

    virtual ~VideoDecoder() = default;

    /// Puts the last picture that is due by `seconds` into `frame`; false when no new one is.
    virtual bool ReadPicture(double seconds, VideoFrame& frame) = 0;
    /// The interleaved samples that start by `seconds` and were not yet read.
    virtual std::vector<std::int16_t> ReadSound(double seconds) = 0;
    virtual bool HasEnded() const = 0;
};

}  // namespace platform
