/*
 * Records the game's sound as a WAV file and measures it on the way. Advance turns elapsed time
 * into frames, has the device render them and appends them to a .part file. It passes itself to
 * Render as the listener: Heard gathers the energy of single voices for the current block, and
 * Mixed then adds it to the totals, so a block's Heard calls must precede its Mixed. Finish writes
 * the final header and renames the file, and Report turns the totals into levels.
 */
#include "playtest/sound/SoundRecording.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/json/Json.h"
#include "playtest/Failure.h"

namespace playtest {
namespace {

using platform::SoundModule;
constexpr int kBytesPerSample = 2;
// What WriteHeader writes: 12 bytes of RIFF, 24 of format and 8 before the data. It must match
// exactly, or rewriting the header would damage the first samples.
constexpr int kHeaderBytes = 44;
// The largest magnitude of a 16-bit sample, so a peak of 32768 is 0 dB and one of 16384 about -6
// dB.
constexpr double kFullScale = 32768;
// How a piece of music comes in: its first tenth of a second against what it plays from the end of its fade in on,
// over some seconds.
constexpr long kFirstFrames = SoundModule::kSampleRate / 10;
// The steady stretch runs from 2 up to 10 seconds after a piece's first sound. A shorter piece
// than that start has no steady level.
constexpr long kSteadyFromFrames = 2 * SoundModule::kSampleRate;
constexpr long kSteadyToFrames = 10 * SoundModule::kSampleRate;

double Energy(std::span<const float> block) {
    double sum = 0;
    for (const float sample : block) sum += static_cast<double>(sample) * sample;
    return sum;
}

/// The RMS level of so much energy over so many samples, in dB of full scale.
double Decibels(double energy, long samples) {
    // Stands in for the logarithm of zero, which is minus infinity. A mean square of 0.25, by
    // contrast, gives about -6 dB.
    constexpr double kSilence = -200;
    return energy > 0 && samples > 0 ? 10 * std::log10(energy / static_cast<double>(samples)) : kSilence;
}

double Rounded(double decibels) {
    constexpr double kTenths = 10;
    return std::round(decibels * kTenths) / kTenths;
}

// The type of `value` sets the field's width in the file, which is why WriteHeader casts its
// numbers explicitly.
template <class Number>
void Put(std::string& bytes, Number value) {
    static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");
    const auto raw = std::bit_cast<std::array<char, sizeof(Number)>>(value);
    bytes.append(raw.data(), raw.size());
}

}  // namespace

SoundRecording::SoundRecording(std::filesystem::path recordingFile)
    : file(std::move(recordingFile)), partFile(file.string() + ".part") {
    out.open(partFile, std::ios::binary | std::ios::trunc);
    if (!out) Fail("cannot write the sound to {}", file.string());
    // No frames exist yet, so this header announces no data. It reserves the space in front of the
    // samples until Finish writes the true lengths.
    WriteHeader();
}

// An exception that left a destructor would end the program, so a failure to finish is only logged
// here.
SoundRecording::~SoundRecording() {
    device = nullptr;
    try {
        Finish();
    } catch (const std::exception& failure) {
        platform::Log::Error("{}", failure.what());
    }
}

platform::AudioDevice& SoundRecording::OpenDevice() {
    // Lets go of the old device before opening the next. The file and the totals carry on, so
    // sound from several devices in turn ends up in one recording.
    device = nullptr;
    device = platform::OpenRecordingDevice();
    if (!device) Fail("the sound module cannot be loaded, so there is no sound to record");
    return *device;
}

void SoundRecording::Advance(float seconds) {
    if (!device || !out.is_open()) return;
    framesOwed += static_cast<double>(seconds) * SoundModule::kSampleRate;
    // Only whole frames can be rendered; the fraction is carried over, so that rounding does not
    // add up to a drift. With steps worth 735.5 frames, the first renders 735 and the second 736.
    const auto count = static_cast<std::size_t>(framesOwed);
    framesOwed -= static_cast<double>(count);
    // A WAV file counts its bytes in 32 bits: some six and a half hours.
    constexpr long kMostFrames = (0xffffffffL - kHeaderBytes) / (SoundModule::kChannels * kBytesPerSample);
    // Checked before rendering, so the lengths in the header always fit their 32 bits.
    if (frames + static_cast<long>(count) > kMostFrames) Fail("the run's sound is longer than a WAV file can hold");
    std::vector<std::int16_t> block(count * SoundModule::kChannels);
    device->Render(block, this);
    out.write(reinterpret_cast<const char*>(block.data()),
              static_cast<std::streamsize>(block.size() * kBytesPerSample));
    // Raised only after Render, because HeardMusic takes `frames` as the position where the
    // current block begins.
    frames += static_cast<long>(count);
}

// Only music and loops are measured by voice. Loops are summed by name, so voices that play the
// same loop count as one.
void SoundRecording::Heard(int voice, const std::string& name, platform::Bus bus, std::span<const float> block) {
    if (bus == platform::Bus::Music) HeardMusic(voice, name, block);
    if (bus == platform::Bus::Loop) loopsOfBlock[name] += Energy(block);
}

void SoundRecording::HeardMusic(int voice, const std::string& name, std::span<const float> block) {
    musicOfBlock += Energy(block);
    MusicStart& start = musicStarts[voice];
    // A piece starts with its first sound: one that follows another may wait in silence a while.
    for (std::size_t at = 0; at + 1 < block.size(); at += SoundModule::kChannels) {
        const double energy = Energy(block.subspan(at, SoundModule::kChannels));
        if (start.name.empty()) {
            // Silence before the first sound is skipped without counting in `heard`, so both
            // measured stretches begin at that sound.
            if (energy == 0) continue;
            start.name = name;
            // Samples are interleaved, so an index is divided by the channels. In stereo, index
            // 200 of a block that begins at frame 960 is frame 1060.
            start.at = frames + static_cast<long>(at / SoundModule::kChannels);
        }
        if (start.heard < kFirstFrames) start.firstEnergy += energy;
        if (start.heard >= kSteadyFromFrames && start.heard < kSteadyToFrames) start.steadyEnergy += energy;
        ++start.heard;
    }
}

void SoundRecording::Mixed(std::span<const std::int16_t> block) {
    for (const std::int16_t sample : block) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // Music is added only for blocks in which the loop was heard, so the two levels cover the same
    // stretch and can be compared.
    for (const auto& [name, energy] : loopsOfBlock) {
        Against& against = loops[name];
        against.loop += energy;
        against.music += musicOfBlock;
        against.samples += static_cast<long>(block.size());
    }
    // Without this, a loop that has stopped would be counted again in the next block.
    loopsOfBlock.clear();
    musicOfBlock = 0;
}

void SoundRecording::WriteHeader() {
    constexpr std::uint16_t kPcm = 1;
    constexpr std::uint16_t kBits = 8 * kBytesPerSample;
    constexpr std::uint32_t kFormatBytes = 16;
    const auto dataBytes = static_cast<std::uint32_t>(frames * SoundModule::kChannels * kBytesPerSample);
    std::string header = "RIFF";
    // The RIFF length leaves out its own first 8 bytes: 48000 stereo frames are 192000 bytes of
    // data, which gives 192036.
    Put(header, static_cast<std::uint32_t>(kHeaderBytes - 8 + dataBytes));
    header += "WAVEfmt ";
    Put(header, kFormatBytes);
    Put(header, kPcm);
    Put(header, static_cast<std::uint16_t>(SoundModule::kChannels));
    Put(header, static_cast<std::uint32_t>(SoundModule::kSampleRate));
    Put(header, static_cast<std::uint32_t>(SoundModule::kSampleRate * SoundModule::kChannels * kBytesPerSample));
    Put(header, static_cast<std::uint16_t>(SoundModule::kChannels * kBytesPerSample));
    Put(header, kBits);
    header += "data";
    Put(header, dataBytes);
    out.seekp(0);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    // Returns to the end, so that samples written next follow the header instead of replacing what
    // is there.
    out.seekp(0, std::ios::end);
}

void SoundRecording::Finish() {
    if (!out.is_open()) return;
    WriteHeader();
    out.close();
    // A stream keeps its error state, so this one test also catches a write that failed earlier in
    // Advance.
    if (!out) Fail("cannot write the sound to {}", file.string());
    // The file appears whole or not at all.
    std::error_code error;
    std::filesystem::rename(partFile, file, error);
    if (error) Fail("cannot write the sound to {}: {}", file.string(), error.message());
}

platform::Json SoundRecording::Report() const {
    platform::Json loopReport = platform::Json::object();
    for (const auto& [name, against] : loops) {
        // Both levels are taken over the same number of samples, so their difference is the ratio
        // of the energies: a loop with four times the music's energy is 6 dB above it.
        const double loop = Decibels(against.loop, against.samples);
        const double music = Decibels(against.music, against.samples);
        loopReport[name] = {{"seconds", Rounded(static_cast<double>(against.samples) / SoundModule::kChannels /
                                                SoundModule::kSampleRate)},
                            {"db", Rounded(loop)},
                            {"music_db", Rounded(music)},
                            {"above_music_db", Rounded(loop - music)}};
    }
    platform::Json musicReport = platform::Json::array();
    for (const auto& entry : musicStarts) {
        const MusicStart& start = entry.second;
        // A voice that stayed silent has an entry but never got a name.
        if (start.name.empty()) continue;
        // How many samples of a stretch the piece filled. For the steady one, a piece heard for 5
        // seconds gives 3 seconds of samples, and one heard for 1 second gives none and so -200
        // dB.
        const auto samples = [&start](long from, long to) {
            return std::clamp(start.heard - from, 0L, to - from) * SoundModule::kChannels;
        };
        musicReport.push_back(
            {{"name", start.name},
             {"at", Rounded(static_cast<double>(start.at) / SoundModule::kSampleRate)},
             {"seconds", Rounded(static_cast<double>(start.heard) / SoundModule::kSampleRate)},
             {"first_db", Rounded(Decibels(start.firstEnergy, samples(0, kFirstFrames)))},
             {"steady_db", Rounded(Decibels(start.steadyEnergy, samples(kSteadyFromFrames, kSteadyToFrames)))}});
    }
    // The peak is an amplitude, not an energy, hence the factor 20 where Decibels uses 10.
    return {{"file", file.string()},
            {"seconds", Rounded(static_cast<double>(frames) / SoundModule::kSampleRate)},
            {"peak_db", Rounded(peak > 0 ? 20 * std::log10(peak / kFullScale) : -200)},
            {"loops", loopReport},
            {"music", musicReport}};
}

}  // namespace playtest
