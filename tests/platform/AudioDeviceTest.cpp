#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>

#include "platform/media/AudioDevice.h"

namespace platform {
namespace {

constexpr int kRate = SoundModule::kSampleRate;
constexpr std::size_t kChannels = SoundModule::kChannels;

/// A tone of so many frames, read a little at a time.
class ToneStream final : public SoundStream {
public:
    ToneStream(int level, std::size_t frames) : level(level), frames(frames) {}

    int Read(std::span<std::int16_t> samples) override {
        const std::size_t count = std::min(samples.size() / kChannels, frames - next);
        for (std::size_t at = 0; at < count; ++at, ++next) {
            const double phase = 2 * 3.14159265 * 440 * static_cast<double>(next) / kRate;
            samples[at * kChannels] = samples[at * kChannels + 1] =
                static_cast<std::int16_t>(std::lround(level * std::sin(phase)));
        }
        return static_cast<int>(count);
    }

    bool Restart() override {
        next = 0;
        return true;
    }

private:
    int level;
    std::size_t frames;
    std::size_t next = 0;
};

/// Every file is a steady tone of the level its name gives, a second long: "sfx/800.ogg" is 800 of full scale 32767.
class ToneModule final : public SoundModule {
public:
    std::unique_ptr<SoundStream> OpenFile(const std::filesystem::path& file) override {
        return std::make_unique<ToneStream>(std::stoi(file.stem().string()), kRate);
    }
};

struct Ears final : MixListener {
    std::map<std::string, double> energy;
    void Heard(const std::string& name, Bus, std::span<const float> block) override {
        for (const float sample : block) energy[name] += sample * sample;
    }
    void Mixed(std::span<const std::int16_t>) override {}
};

/// The loudest sample of the next so many seconds.
int Peak(AudioDevice& device, float seconds, MixListener* listener = nullptr) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate) * SoundModule::kChannels);
    device.Render(samples, listener);
    int peak = 0;
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(AudioDeviceTest, HoldsTheSumOfManySoundsUnderTheCeilingAndLeavesOneQuietSoundAlone) {
    AudioDevice device(std::make_unique<ToneModule>());
    device.PlayMusic("music/30000.ogg", true);
    for (int effect = 0; effect < AudioDevice::kVoices; ++effect) device.PlayEffect("sfx/30000.ogg", 1, effect % 2);
    const int ceiling = static_cast<int>(std::pow(10, -1.5 / 20) * 32767) + 1;
    EXPECT_LE(Peak(device, 0.5f), ceiling);

    AudioDevice quiet(std::make_unique<ToneModule>());
    quiet.PlayEffect("sfx/10000.ogg", 1, false);
    const int alone = Peak(quiet, 0.5f);
    EXPECT_GT(alone, 5000);
    EXPECT_LT(alone, 10000);
}

TEST(AudioDeviceTest, PutsALoopUnderTheMusicAndBothUnderTheEffects) {
    AudioDevice device(std::make_unique<ToneModule>());
    device.PlayMusic("music/8000.ogg", true);
    device.PlayEffect("sfx/8000.ogg", 1, true);
    Ears heard;
    Peak(device, 2, &heard);
    EXPECT_LT(heard.energy["sfx/8000"], heard.energy["music/8000"]);

    AudioDevice effects(std::make_unique<ToneModule>());
    effects.PlayMusic("music/8000.ogg", true);
    effects.PlayEffect("sfx/8000.ogg", 1, false);
    Ears once;
    Peak(effects, 0.5f, &once);
    EXPECT_GT(once.energy["sfx/8000"], once.energy["music/8000"]);
}

TEST(AudioDeviceTest, AStoppedLoopFadesAndAPausedOrMutedOneKeepsItsPlace) {
    AudioDevice device(std::make_unique<ToneModule>());
    const AudioDevice::Voice loop = device.PlayEffect("sfx/20000.ogg", 1, true);
    EXPECT_GT(Peak(device, 1.5f), 1000) << "a loop goes on past its end";
    device.StopEffect(loop);
    const int fading = Peak(device, 0.04f);
    EXPECT_GT(fading, 100) << "it fades rather than stopping dead";
    Peak(device, 0.1f);
    EXPECT_EQ(Peak(device, 0.1f), 0);

    device.PlayMusic("music/20000.ogg", false);
    device.SetPaused(true);
    EXPECT_EQ(Peak(device, 2), 0);
    device.SetPaused(false);
    device.SetMusicMuted(true);
    EXPECT_EQ(Peak(device, 0.5f), 0);
    device.SetMusicMuted(false);
    EXPECT_GT(Peak(device, 0.3f), 1000) << "pausing held the music where it was";
    Peak(device, 0.25f);
    EXPECT_EQ(Peak(device, 0.3f), 0) << "muted music played on, and music that does not loop ends";
}

TEST(AudioDeviceTest, MusicDecodedAheadStartsWhenReadyUnlessItWasStoppedMeanwhile) {
    // The decoding takes a millisecond here; what a thread has done by then is seen after a generous wait.
    constexpr auto kDecoded = std::chrono::milliseconds(300);
    AudioDevice device;
    device.SetModule(std::make_unique<ToneModule>(), true);
    device.PlayMusic("music/20000.ogg", true);
    std::this_thread::sleep_for(kDecoded);
    EXPECT_GT(Peak(device, 0.2f), 1000);

    device.PlayMusic("music/10000.ogg", true);
    device.StopMusic();
    std::this_thread::sleep_for(kDecoded);
    Peak(device, 0.1f);
    EXPECT_EQ(Peak(device, 0.2f), 0);
}

TEST(AudioDeviceTest, PlaysNothingItCannotRead) {
    AudioDevice device;
    EXPECT_EQ(device.PlayEffect("sfx/100.ogg", 1, false), 0);
    device.PlayMusic("music/100.ogg", true);
    EXPECT_EQ(Peak(device, 0.1f), 0);
}

}  // namespace
}  // namespace platform
