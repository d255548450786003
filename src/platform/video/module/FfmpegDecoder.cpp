extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>

#include "../VideoDecoder.h"
#include "Track.h"

namespace platform {
namespace {

constexpr int kBytesPerPixel = 4;
// The scaler's vector code may write a little past the last pixel.
constexpr size_t kScalerSlack = 256;
// Bounds the work of one call, should a file claim that all its frames are due at once.
constexpr int kMostFramesPerRead = 64;

/// Decodes with FFmpeg's libraries, and converts to the one pixel and sample format the game uses.
class FfmpegDecoder final : public VideoDecoder {
public:
    // A file without sound leaves that track ended from the start, and ReadSound then gives
    // nothing.
    explicit FfmpegDecoder(const char* file) : picture(file, AVMEDIA_TYPE_VIDEO), sound(file, AVMEDIA_TYPE_AUDIO) {}
    ~FfmpegDecoder() override {
        // The scaler is still null if no picture was ever converted, which sws_freeContext
        // accepts.
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_frame_free(&resampled);
    }

    // Skips to the newest due picture and converts only that one. With pictures every 0.04
    // seconds, a step from 1.00 to 1.10 takes those at 1.04 and 1.08 and converts the second.
    bool ReadPicture(double seconds, VideoFrame& frame) override {
        const AVFrame* latest = nullptr;
        for (int count = 0; count < kMostFramesPerRead; ++count) {
            const AVFrame* due = picture.TakeDue(seconds);
            // A call that yields null does not swap the track's frames, so the one in `latest`
            // remains valid.
            if (!due) break;
            latest = due;
        }
        return latest && Convert(*latest, frame);
    }

    // Unlike pictures, every due frame is kept, since a dropped one would leave a gap. Whatever
    // exceeds the bound waits for the next call.
    std::vector<std::int16_t> ReadSound(double seconds) override {
        std::vector<std::int16_t> samples;
        for (int count = 0; count < kMostFramesPerRead; ++count) {
            const AVFrame* due = sound.TakeDue(seconds);
            if (!due) break;
            Append(*due, samples);
        }
        return samples;
    }

    // The pictures alone decide. This turns true once the last one has been taken, even if sound
    // is left.
    bool HasEnded() const override { return picture.HasEnded(); }

private:
    bool Convert(const AVFrame& source, VideoFrame& frame) {
        // The context is reused while size and format stay the same, and replaced when the stream
        // changes them.
        scaler =
            sws_getCachedContext(scaler, source.width, source.height, static_cast<AVPixelFormat>(source.format),
                                 source.width, source.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        // Leaves before `frame` is touched, so the caller keeps its previous picture.
        if (!scaler) return false;
        frame.width = source.width;
        frame.height = source.height;
        // Rows are packed without padding: a width of 1920 gives 7680 bytes a row, and 1080 rows
        // give 8294400 bytes.
        const int strides[4] = {frame.width * kBytesPerPixel};
        const size_t size = static_cast<size_t>(strides[0]) * frame.height;
        frame.pixels.resize(size + kScalerSlack);
        std::uint8_t* const planes[4] = {frame.pixels.data()};
        sws_scale(scaler, source.data, source.linesize, 0, source.height, planes, strides);
        // Cuts the slack off again, so that `pixels` holds exactly the picture. The capacity stays
        // for the next one.
        frame.pixels.resize(size);
        return true;
    }

    void Append(const AVFrame& source, std::vector<std::int16_t>& samples) {
        // Releases the previous output. The format, rate and layout must then be set again, as the
        // resampler reads its target from them and allocates the buffer itself.
        av_frame_unref(resampled);
        resampled->format = AV_SAMPLE_FMT_S16;
        resampled->sample_rate = kSampleRate;
#if LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 28, 100)
        av_channel_layout_default(&resampled->ch_layout, kChannels);
#else
        resampled->channel_layout = av_get_default_channel_layout(kChannels);
#endif
        if (swr_convert_frame(resampler, resampled, &source) < 0) {
            // The source's format has changed; a closed resampler sets itself up from the next frame.
            swr_close(resampler);
            // A second failure drops this frame and leaves `samples` as they were.
            if (swr_convert_frame(resampler, resampled, &source) < 0) return;
        }
        // This format is interleaved, so both channels lie in the first plane. The count is per
        // channel: 1024 samples are 2048 values.
        const auto* first = reinterpret_cast<const std::int16_t*>(resampled->data[0]);
        samples.insert(samples.end(), first, first + resampled->nb_samples * kChannels);
    }

    Track picture;
    Track sound;
    SwsContext* scaler = nullptr;
    // Allocated without settings; the first conversion configures it from the two frames.
    SwrContext* resampler = swr_alloc();
    AVFrame* resampled = av_frame_alloc();
};

}  // namespace

// C linkage keeps the name as kEntryPoint spells it. The caller owns the decoder and deletes it
// through the virtual destructor.
extern "C" VideoDecoder* BrinehallOpenVideo(const char* file) {
    av_log_set_level(AV_LOG_QUIET);
    auto decoder = std::make_unique<FfmpegDecoder>(file);
    // Having ended right after opening means that no picture could be decoded, so a file with only
    // sound gives null as well.
    return decoder->HasEnded() ? nullptr : decoder.release();
}

}  // namespace platform
