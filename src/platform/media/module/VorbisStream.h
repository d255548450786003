#pragma once

#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "../AudioDevice.h"

namespace platform {

/// An Ogg Vorbis file decoded a little at a time, as the mix's stereo at its rate: a mono file is heard the same in
/// both ears, and a file at another rate is resampled. A file of more than two channels is refused, as is one whose
/// chained parts differ in format. A file cut short is reported as it opens, and plays what it holds once.
class VorbisStream final : public SoundStream {
public:
    /// Null, with a report naming the file and the reason, where the file cannot be played.
    static std::unique_ptr<SoundStream> Open(const std::filesystem::path& path, SoundModule::ReportError* report);

    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;
    ~VorbisStream() override;

    int Read(std::span<std::int16_t> samples) override;
    bool Restart() override;

private:
    VorbisStream(std::string name, SoundModule::ReportError* report);
    /// The reason that the file cannot be played as the mix wants it, or empty.
    std::string CheckFormat();
    /// Decodes up to `frames` frames at the file's own rate into `samples`, as stereo.
    int Decode(std::int16_t* samples, int frames);
    int Resample(std::span<std::int16_t> samples);
    /// Reports the damage, and ends the stream there unless the decoder can go on past it.
    void Report(const std::string& what, bool goesOn = false);

    std::string name;
    SoundModule::ReportError* report;
    OggVorbis_File file{};
    bool isOpen = false;
    int channels = 0;
    long rate = 0;
    /// Only for a file at another rate than the mix's.
    SDL_AudioStream* resampler = nullptr;
    std::vector<std::int16_t> unresampled;
    bool isFlushed = false;
    /// Frames decoded at the file's rate, and given at the mix's, since the start.
    std::int64_t fileFrames = 0;
    std::int64_t mixFrames = 0;
    bool isBroken = false;
    bool hasReportedHole = false;
    /// The file ends before its stream does, which was reported as it opened.
    bool isCut = false;
};

}  // namespace platform
