#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace platform {

/// The decoded frames of one stream of a file, in order. Picture and sound each read the file by themselves, so it
/// does not matter how the two are interleaved.
class Track {
public:
    Track(const char* file, AVMediaType type);
    ~Track();
    Track(const Track&) = delete;
    Track& operator=(const Track&) = delete;

    /// The next frame if it starts by `seconds`, else null. It stays valid until another is handed out.
    const AVFrame* TakeDue(double seconds);
    /// Also true from the start for a stream that is missing or cannot be decoded.
    bool HasEnded() const { return !hasNext; }

private:
    bool Open(const char* file, AVMediaType type);
    bool DecodeNext();
    double NextStart() const;

    AVFormatContext* input = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* current = av_frame_alloc();
    AVFrame* next = av_frame_alloc();
    const AVStream* stream = nullptr;
    bool hasNext = false;
};

}  // namespace platform
