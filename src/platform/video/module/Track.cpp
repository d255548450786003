#include "Track.h"

#include <utility>

namespace platform {
namespace {

// The file comes from outside. Playlist formats could make it read other files or the network, so only plain
// containers are accepted, and only pictures of a sane size.
constexpr auto kContainers = "mov,mp4,matroska,webm,ogg,avi,flv,mpegts,yuv4mpegpipe";
constexpr int64_t kMostPixels = 4096 * 2304;

}  // namespace

Track::Track(const char* file, AVMediaType type) {
    hasNext = Open(file, type) && DecodeNext();
}

Track::~Track() {
    av_frame_free(&next);
    av_frame_free(&current);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&input);
}

const AVFrame* Track::TakeDue(double seconds) {
    if (!hasNext || NextStart() > seconds) return nullptr;
    std::swap(current, next);
    hasNext = DecodeNext();
    return current;
}

bool Track::Open(const char* file, AVMediaType type) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kContainers, 0);
    const int opened = avformat_open_input(&input, file, nullptr, &options);
    av_dict_free(&options);
    if (opened < 0 || avformat_find_stream_info(input, nullptr) < 0) return false;

    const int index = av_find_best_stream(input, type, -1, -1, nullptr, 0);
    if (index < 0) return false;
    stream = input->streams[index];
    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!codec || avcodec_parameters_to_context(codec, stream->codecpar) < 0) return false;
    codec->max_pixels = kMostPixels;
    codec->thread_count = 0;  // As many as the machine has.
    return avcodec_open2(codec, decoder, nullptr) >= 0;
}

bool Track::DecodeNext() {
    int result = 0;
    while ((result = avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
        if (av_read_frame(input, packet) < 0) {
            // An empty packet has the decoder give up the frames it still holds.
            if (avcodec_send_packet(codec, nullptr) < 0) return false;
        } else if (packet->stream_index == stream->index) {
            avcodec_send_packet(codec, packet);  // A damaged packet is skipped.
        }
        av_packet_unref(packet);
    }
    return result >= 0;
}

double Track::NextStart() const {
    if (next->best_effort_timestamp == AV_NOPTS_VALUE) return 0;
    const double origin =
        input->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(input->start_time) / AV_TIME_BASE;
    return static_cast<double>(next->best_effort_timestamp) * av_q2d(stream->time_base) - origin;
}

}  // namespace platform
