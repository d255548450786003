#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "platform/json/JsonFwd.h"
#include "platform/media/AudioDevice.h"

namespace playtest {

/// What a player hears of a run, at the default volumes, mixed by the game's own audio device and written to a 16-bit
/// stereo WAV file as simulated time goes by. It also measures, for the report, how loud the mix comes out and how
/// each machine's loop stands against the music while it plays, and how each piece of music comes in.
class SoundRecording final : public platform::MixListener {
public:
    explicit SoundRecording(std::filesystem::path file);
    SoundRecording(const SoundRecording&) = delete;
    SoundRecording& operator=(const SoundRecording&) = delete;
    ~SoundRecording() override;

    /// A new device for a new start of the game; the recording goes on where it was.
    platform::AudioDevice& OpenDevice();
    /// Mixes what the device plays in so many seconds and adds it to the file.
    void Advance(float seconds);
    /// Completes the file, which appears only then; nothing is recorded after it.
    void Finish();
    /// The file, its length, its loudest peak, each loop against the music, and each piece of music as it started.
    platform::Json Report() const;

private:
    /// The energy that one loop and the music had in the blocks where the loop sounded.
    struct Against {
        double loop = 0;
        double music = 0;
        long samples = 0;
    };
    /// A piece of music from where it was first heard: how loud it came in, and how loud it went on.
    struct MusicStart {
        std::string name;
        long at = 0;
        long heard = 0;
        double firstEnergy = 0;
        double steadyEnergy = 0;
    };

    void Heard(int voice, const std::string& name, platform::Bus bus, std::span<const float> block) override;
    void HeardMusic(int voice, const std::string& name, std::span<const float> block);
    void Mixed(std::span<const std::int16_t> block) override;
    void WriteHeader();

    std::filesystem::path file;
    std::filesystem::path partFile;
    std::ofstream out;
    std::unique_ptr<platform::AudioDevice> device;
    std::map<std::string, Against> loops;
    /// By voice, which is in the order that they started.
    std::map<int, MusicStart> musicStarts;
    std::map<std::string, double> loopsOfBlock;
    double musicOfBlock = 0;
    double framesOwed = 0;
    long frames = 0;
    int peak = 0;
};

}  // namespace playtest
