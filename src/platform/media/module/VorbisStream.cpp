#include "VorbisStream.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

constexpr int kChannels = SoundModule::kChannels;
constexpr int kBytesPerSample = sizeof(std::int16_t);
// How much a file at another rate is decoded at a time before it is resampled.
constexpr int kResampledFrames = 4096;

// The file is read through the C library, since libvorbisfile's own way of opening one cannot say why it failed.
std::size_t ReadFile(void* buffer, std::size_t size, std::size_t count, void* source) {
    return std::fread(buffer, size, count, static_cast<std::FILE*>(source));
}

int SeekFile(void* source, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(source), offset, whence);
}

int CloseFile(void* source) {
    return std::fclose(static_cast<std::FILE*>(source));
}

long TellFile(void* source) {
    return static_cast<long>(ftello(static_cast<std::FILE*>(source)));
}

/// Whether the file ends as a whole Ogg stream does, on a page that closes its stream. The decoder reads a file that
/// was cut short as one that ends there, whether the cut falls between pages or inside one: the last whole page it
/// finds then is one that does not close the stream. The largest page there can be is some 64 KiB, so the last 128 KiB
/// hold at least one whole page, which the checksum tells from bytes that merely look like one.
bool EndsWhole(const std::filesystem::path& path) {
    constexpr std::streamoff kTailBytes = 128 * 1024;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in.tellg();
    if (!in || size <= 0) return false;
    const std::streamoff tail = std::min(size, kTailBytes);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(tail));
    in.seekg(size - tail);
    const bool isRead = buffer && in.read(buffer, tail);
    bool closes = false;
    if (isRead && ogg_sync_wrote(&sync, static_cast<long>(tail)) == 0) {
        ogg_page page;
        for (long got = 0; (got = ogg_sync_pageseek(&sync, &page)) != 0;) {
            if (got > 0) closes = ogg_page_eos(&page) != 0;
        }
    }
    ogg_sync_clear(&sync);
    return closes;
}

std::string Reason(int code) {
    switch (code) {
        case OV_EREAD: return "cannot be read";
        case OV_ENOTVORBIS: return "is not a whole Ogg Vorbis file";
        case OV_EVERSION: return "is of a Vorbis version that cannot be decoded";
        case OV_EBADHEADER: return "has a damaged header";
        default: return fmt::format("cannot be decoded (error {})", code);
    }
}

}  // namespace

VorbisStream::VorbisStream(std::string name, SoundModule::ReportError* report)
    : name(std::move(name)), report(report) {}

VorbisStream::~VorbisStream() {
    if (resampler) SDL_FreeAudioStream(resampler);
    if (isOpen) ov_clear(&file);
}

std::unique_ptr<SoundStream> VorbisStream::Open(const std::filesystem::path& path, SoundModule::ReportError* report) {
    std::unique_ptr<VorbisStream> stream(new VorbisStream(path.string(), report));
    std::FILE* source = std::fopen(path.c_str(), "rb");
    if (!source) {
        report(fmt::format("{} cannot be opened: {}", stream->name, std::strerror(errno)).c_str());
        return nullptr;
    }
    const ov_callbacks callbacks{ReadFile, SeekFile, CloseFile, TellFile};
    if (const int opened = ov_open_callbacks(source, &stream->file, nullptr, 0, callbacks); opened != 0) {
        // What failed to open is left to its opener to close.
        std::fclose(source);
        report(fmt::format("{} {}", stream->name, Reason(opened)).c_str());
        return nullptr;
    }
    stream->isOpen = true;
    if (const std::string wrong = stream->CheckFormat(); !wrong.empty()) {
        report(fmt::format("{} {}", stream->name, wrong).c_str());
        return nullptr;
    }
    // What there is of a file cut short plays once, and it does not loop, as if it were whole.
    if (!EndsWhole(path)) {
        stream->isCut = true;
        report(
            fmt::format("{} is damaged: it is cut short after {:.1f} s", stream->name, ov_time_total(&stream->file, -1))
                .c_str());
    }
    return stream;
}

std::string VorbisStream::CheckFormat() {
    const vorbis_info* first = ov_info(&file, 0);
    if (!first) return "has no stream";
    channels = first->channels;
    rate = first->rate;
    if (channels < 1 || channels > kChannels) {
        return fmt::format("has {} channels, where only mono or stereo can be played", channels);
    }
    if (rate <= 0) return "has no sample rate";
    for (int link = 1; link < ov_streams(&file); ++link) {
        const vorbis_info* next = ov_info(&file, link);
        if (!next || next->channels != channels || next->rate != rate) return "changes its format partway";
    }
    if (rate != SoundModule::kSampleRate) {
        resampler = SDL_NewAudioStream(AUDIO_S16SYS, kChannels, static_cast<int>(rate), AUDIO_S16SYS, kChannels,
                                       SoundModule::kSampleRate);
        if (!resampler) return fmt::format("cannot be resampled from {} Hz: {}", rate, SDL_GetError());
    }
    return {};
}

void VorbisStream::Report(const std::string& what, bool goesOn) {
    if (goesOn && hasReportedHole) return;
    hasReportedHole = hasReportedHole || goesOn;
    isBroken = isBroken || !goesOn;
    report(fmt::format("{} is damaged near {:.1f} s, {}", name, ov_time_tell(&file), what).c_str());
}

int VorbisStream::Read(std::span<std::int16_t> samples) {
    const auto frames = static_cast<int>(samples.size() / kChannels);
    return resampler ? Resample(samples) : Decode(samples.data(), frames);
}

int VorbisStream::Decode(std::int16_t* samples, int frames) {
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kSigned = 1;
    int done = 0;
    while (done < frames && !isBroken) {
        std::int16_t* at = samples + static_cast<std::ptrdiff_t>(done) * kChannels;
        int link = 0;
        const long bytes = ov_read(&file, reinterpret_cast<char*>(at), (frames - done) * channels * kBytesPerSample,
                                   kBigEndian, kBytesPerSample, kSigned, &link);
        if (bytes == 0) {
            isBroken = isCut;
            break;
        }
        if (bytes == OV_HOLE) {
            Report("where some of it is skipped", true);
            continue;
        }
        if (bytes < 0) {
            Report("and plays no further");
            break;
        }
        const auto decoded = static_cast<int>(bytes / (channels * kBytesPerSample));
        // A mono frame is heard the same in both ears: spread from the end, so that nothing is overwritten unread.
        if (channels == 1) {
            for (int frame = decoded - 1; frame >= 0; --frame) at[2 * frame] = at[2 * frame + 1] = at[frame];
        }
        done += decoded;
    }
    return done;
}

int VorbisStream::Resample(std::span<std::int16_t> samples) {
    auto wanted = static_cast<int>(samples.size() * kBytesPerSample);
    unresampled.resize(static_cast<std::size_t>(kResampledFrames) * kChannels);
    while (!isFlushed && SDL_AudioStreamAvailable(resampler) < wanted) {
        int decoded = Decode(unresampled.data(), kResampledFrames);
        fileFrames += decoded;
        isFlushed = decoded == 0;
        // The resampler keeps back the last few frames even when flushed, so silence follows the end, and what comes
        // of it is cut off at the file's own length.
        if (isFlushed) std::fill(unresampled.begin(), unresampled.end(), 0);
        if (isFlushed) decoded = kResampledFrames;
        if (SDL_AudioStreamPut(resampler, unresampled.data(), decoded * kChannels * kBytesPerSample) != 0 ||
            (isFlushed && SDL_AudioStreamFlush(resampler) != 0)) {
            Report(fmt::format("where it cannot be resampled: {}", SDL_GetError()));
            return 0;
        }
    }
    if (isFlushed) {
        const std::int64_t frames = (fileFrames * SoundModule::kSampleRate + rate - 1) / rate - mixFrames;
        wanted = static_cast<int>(std::min<std::int64_t>(wanted, frames * kChannels * kBytesPerSample));
    }
    const int bytes = wanted > 0 ? SDL_AudioStreamGet(resampler, samples.data(), wanted) : 0;
    const int frames = bytes > 0 ? bytes / (kChannels * kBytesPerSample) : 0;
    mixFrames += frames;
    return frames;
}

bool VorbisStream::Restart() {
    if (isBroken) return false;
    if (ov_pcm_seek(&file, 0) != 0) {
        Report("and cannot go back to its start");
        return false;
    }
    if (resampler) SDL_AudioStreamClear(resampler);
    isFlushed = false;
    fileFrames = mixFrames = 0;
    return true;
}

}  // namespace platform
