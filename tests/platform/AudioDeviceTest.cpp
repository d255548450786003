#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/Log.h"
#include "platform/files/Folders.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/MusicStream.h"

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
    void Heard(int, const std::string& name, Bus, std::span<const float> block) override {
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

/// A sample of a signal that does not repeat within a piece, so that a frame lost, doubled or out of place shows, and
/// is never silent.
std::int16_t RampSample(std::size_t frame, std::size_t channel) {
    constexpr std::size_t kStep = 7919;
    constexpr std::size_t kSpan = 20011;
    const auto left = static_cast<int>((frame * kStep) % kSpan) + 1;
    return static_cast<std::int16_t>(channel == 0 ? left : -left);
}

/// Opens the door to a reader that waits at it, as a slow disk would keep one waiting.
struct Door {
    std::mutex guard;
    std::condition_variable changed;
    std::size_t openUpTo = static_cast<std::size_t>(-1);

    void WaitBefore(std::size_t frame) {
        std::unique_lock lock(guard);
        changed.wait(lock, [&] { return frame < openUpTo; });
    }
    void Open(std::size_t upTo) {
        const std::scoped_lock lock(guard);
        openUpTo = upTo;
        changed.notify_all();
    }
};

/// Every file is a ramp of so many frames as its name gives, "music/132300.ogg" three seconds, read through `door`;
/// `decoded` counts every frame read.
class RampModule final : public SoundModule {
public:
    std::atomic<std::size_t> decoded{0};
    Door door;

    std::unique_ptr<SoundStream> OpenFile(const std::filesystem::path& file) override {
        return std::make_unique<Stream>(*this, std::stoul(file.stem().string()));
    }

private:
    class Stream final : public SoundStream {
    public:
        Stream(RampModule& module, std::size_t frames) : module(module), frames(frames) {}
        int Read(std::span<std::int16_t> samples) override {
            const std::size_t count = std::min(samples.size() / kChannels, frames - next);
            for (std::size_t at = 0; at < count; ++at, ++next) {
                module.door.WaitBefore(module.decoded++);
                for (std::size_t channel = 0; channel < kChannels; ++channel) {
                    samples[at * kChannels + channel] = RampSample(next, channel);
                }
            }
            return static_cast<int>(count);
        }
        bool Restart() override {
            next = 0;
            return true;
        }

    private:
        RampModule& module;
        std::size_t frames;
        std::size_t next = 0;
    };
};

/// Keeps every sample of the music that it hears, and of one other sound.
struct Recorder final : MixListener {
    std::vector<float> music;
    std::vector<float> other;
    std::vector<std::int16_t> mixed;
    std::string otherName;

    void Heard(int, const std::string& name, Bus bus, std::span<const float> block) override {
        if (bus == Bus::Music) music.insert(music.end(), block.begin(), block.end());
        if (bus != Bus::Music && name == otherName) other.insert(other.end(), block.begin(), block.end());
    }
    void Mixed(std::span<const std::int16_t> block) override { mixed.insert(mixed.end(), block.begin(), block.end()); }
};

/// The frames that a new piece takes to come up to its full level: one that plays once, and one that loops.
constexpr std::size_t kFadeInFrames = kRate / 50;
constexpr auto kLoopFadeInFrames = static_cast<std::size_t>(AudioDevice::kLoopFadeInSeconds * kRate);

/// How far the music heard strays from a ramp of `frames` frames that loops, at a level that it finds itself; the first
/// frames, which fade in, are left out.
double StrayFromRamp(const std::vector<float>& heard, std::size_t frames,
                     std::size_t fadeInFrames = kLoopFadeInFrames) {
    double ratio = 0;
    double stray = 0;
    for (std::size_t at = fadeInFrames * kChannels; at < heard.size(); ++at) {
        const double expected = RampSample((at / kChannels) % frames, at % kChannels);
        if (ratio == 0) ratio = heard[at] / expected;
        stray = std::max(stray, std::abs(heard[at] - ratio * expected));
    }
    return ratio == 0 ? 1 : stray;
}

/// Waits, for at most a few seconds, until `done` holds.
template <class Condition>
bool Eventually(Condition done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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

TEST(AudioDeviceTest, ALoopFadesInAndOutAndAPausedOrMutedOneKeepsItsPlace) {
    AudioDevice device(std::make_unique<ToneModule>());
    const AudioDevice::Voice loop = device.PlayEffect("sfx/20000.ogg", 1, true);
    // On the loop bus the tone peaks at 6,000; coming up over 80 ms, it is a sixteenth of that 5 ms in.
    EXPECT_LT(Peak(device, 0.005f), 6000 / 8) << "a loop comes up softly";
    EXPECT_GT(Peak(device, 1.5f), 1000) << "a loop goes on past its end";
    device.StopEffect(loop);
    const int fading = Peak(device, 0.04f);
    EXPECT_GT(fading, 100) << "it fades rather than stopping dead";
    Peak(device, 0.1f);
    EXPECT_EQ(Peak(device, 0.1f), 0);

    device.PlayMusic("music/20000.ogg", false);
    device.SetPaused(true);
    Peak(device, 0.02f);
    EXPECT_EQ(Peak(device, 2), 0);
    device.SetPaused(false);
    device.SetMusicMuted(true);
    Peak(device, 0.1f);
    EXPECT_EQ(Peak(device, 0.4f), 0);
    device.SetMusicMuted(false);
    EXPECT_GT(Peak(device, 0.3f), 1000) << "pausing held the music where it was";
    Peak(device, 0.25f);
    EXPECT_EQ(Peak(device, 0.3f), 0) << "muted music played on, and music that does not loop ends";
}

/// The largest step from one frame to the next, on either side.
int LargestStep(std::span<const std::int16_t> samples) {
    int largest = 0;
    for (std::size_t at = kChannels; at < samples.size(); ++at) {
        largest = std::max(largest, std::abs(samples[at] - samples[at - kChannels]));
    }
    return largest;
}

/// What the device plays through the next so many seconds, after what `heard` holds.
void Listen(AudioDevice& device, float seconds, Recorder& heard) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate) * kChannels);
    device.Render(samples, &heard);
}

/// The loudest sample from `from` seconds into what was heard, for so many seconds.
int PeakOf(const Recorder& heard, float from, float seconds) {
    constexpr auto kWide = static_cast<std::ptrdiff_t>(kChannels);
    const auto first = heard.mixed.begin() + static_cast<std::ptrdiff_t>(from * kRate) * kWide;
    const auto last = first + static_cast<std::ptrdiff_t>(seconds * kRate) * kWide;
    int peak = 0;
    for (auto at = first; at < last; ++at) peak = std::max(peak, std::abs(static_cast<int>(*at)));
    return peak;
}

TEST(AudioDeviceTest, PausingAndResumingFadeTheMixWithoutAClickAndTheMusicThatAPauseHeldFadesBackIn) {
    for (const bool isMusic : {true, false}) {
        SCOPED_TRACE(isMusic ? "music" : "a loop");
        AudioDevice device(std::make_unique<ToneModule>());
        isMusic ? device.PlayMusic("music/20000.ogg", true) : void(device.PlayEffect("sfx/20000.ogg", 1, true));
        Peak(device, AudioDevice::kLoopFadeInSeconds);
        Recorder heard;
        Listen(device, 0.2f, heard);
        const int usualStep = LargestStep(heard.mixed);
        const int level = PeakOf(heard, 0, 0.2f);
        // In blocks as a sound card asks for them, so that a pause falls between two.
        device.SetPaused(true);
        for (int block = 0; block < 8; ++block) Listen(device, 0.01f, heard);
        EXPECT_EQ(PeakOf(heard, 0.22f, 0.06f), 0) << "a pause falls silent within a few milliseconds";
        device.SetPaused(false);
        for (int block = 0; block < 200; ++block) Listen(device, 0.01f, heard);
        // Cut from one block to the next, the tone steps by its whole level, about ten times its own step.
        EXPECT_LE(LargestStep(heard.mixed), usualStep + usualStep / 10) << "the pause or the resume clicked";
        const int resumed = PeakOf(heard, 0.28f, 0.1f);
        if (isMusic) {
            EXPECT_LT(resumed, level / 3) << "the music came back at once";
            EXPECT_GT(PeakOf(heard, 2.0f, 0.1f), level * 9 / 10);
        } else {
            EXPECT_GT(resumed, level * 9 / 10) << "an effect comes back as quickly as it went";
        }
    }
}

TEST(AudioDeviceTest, MusicDecodedAheadStartsWhenReadyUnlessItWasStoppedMeanwhile) {
    // The decoding takes a millisecond here; what a thread has done by then is seen after a generous wait.
    constexpr auto kDecoded = std::chrono::milliseconds(300);
    AudioDevice device;
    device.SetModule(std::make_unique<ToneModule>(), true);
    device.PlayMusic("music/20000.ogg", true);
    std::this_thread::sleep_for(kDecoded);
    EXPECT_GT(Peak(device, AudioDevice::kLoopFadeInSeconds), 1000);

    device.PlayMusic("music/10000.ogg", true);
    device.StopMusic();
    std::this_thread::sleep_for(kDecoded);
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.05f);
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

namespace platform {
namespace {

constexpr std::size_t kBlockFrames = 1024;
constexpr std::size_t kRingBytes = MusicStream::kAheadFrames * kChannels * sizeof(std::int16_t);

TEST(AudioDeviceTest, MusicDecodedAheadPlaysEveryFrameInOrderAcrossItsLoopAndHoldsOnlyItsRing) {
    constexpr std::size_t kPieceFrames = MusicStream::kAheadFrames * 5 / 4;
    auto module = std::make_unique<RampModule>();
    const RampModule& ramp = *module;
    AudioDevice device;
    device.SetModule(std::move(module), true);
    device.PlayMusic(fmt::format("music/{}.ogg", kPieceFrames), true);
    Recorder heard;
    std::vector<std::int16_t> block(kBlockFrames * kChannels);
    std::size_t mixed = 0;
    for (; mixed < kPieceFrames * 3; mixed += kBlockFrames) {
        // Enough is decoded for the next block: the thread is never outrun here, so nothing may go silent.
        ASSERT_TRUE(Eventually([&] { return device.MusicHeld().frames >= kBlockFrames; }));
        const AudioDevice::Held held = device.MusicHeld();
        EXPECT_LE(held.frames, MusicStream::kAheadFrames);
        EXPECT_EQ(held.bytes, kRingBytes);
        EXPECT_LE(ramp.decoded - mixed, MusicStream::kAheadFrames);
        device.Render(block, &heard);
    }
    ASSERT_EQ(heard.music.size(), mixed * kChannels);
    EXPECT_LT(StrayFromRamp(heard.music, kPieceFrames), 1e-6);
}

TEST(AudioDeviceTest, MusicThatFallsBehindIsSilentAndGoesOnWhereItWas) {
    // The piece starts with its ring full, and the disk then keeps its thread waiting once a second more is read.
    constexpr std::size_t kReadable = MusicStream::kAheadFrames + kRate;
    constexpr std::size_t kPieceFrames = 1000000;
    auto module = std::make_unique<RampModule>();
    Door& door = module->door;
    const RampModule& ramp = *module;
    door.Open(kReadable);
    AudioDevice device;
    device.SetModule(std::move(module), true);
    const struct OpenAtTheEnd {
        Door& door;
        ~OpenAtTheEnd() { door.Open(kPieceFrames); }
    } openAtTheEnd{door};
    device.PlayMusic(fmt::format("music/{}.ogg", kPieceFrames), false);
    Recorder heard;
    std::vector<std::int16_t> block(kBlockFrames * kChannels);
    constexpr std::size_t kDryBlocks = 10;
    while (heard.music.size() < (kReadable + kDryBlocks * kBlockFrames) * kChannels) {
        ASSERT_TRUE(Eventually([&] { return device.MusicHeld().frames >= kBlockFrames || ramp.decoded > kReadable; }));
        device.Render(block, &heard);
    }
    // What the thread had decoded when the disk kept it waiting plays, and then silence: the ring holds what it held,
    // which must not be heard again.
    const auto played = std::find(heard.music.begin() + kFadeInFrames * kChannels, heard.music.end(), 0.f);
    const std::size_t playedFrames = static_cast<std::size_t>(played - heard.music.begin()) / kChannels;
    EXPECT_GE(playedFrames, MusicStream::kAheadFrames);
    EXPECT_LE(playedFrames, kReadable);
    EXPECT_LT(StrayFromRamp({heard.music.begin(), played}, kPieceFrames, kFadeInFrames), 1e-6);
    EXPECT_TRUE(std::all_of(played, heard.music.end(), [](float sample) { return sample == 0; }))
        << "the dry ring gave something other than silence";
    EXPECT_TRUE(std::all_of(heard.mixed.end() - kDryBlocks * kBlockFrames * kChannels, heard.mixed.end(),
                            [](std::int16_t sample) { return sample == 0; }));

    door.Open(kPieceFrames);
    ASSERT_TRUE(Eventually([&] { return device.MusicHeld().frames >= kBlockFrames; }));
    Recorder after;
    device.Render(block, &after);
    const double level = heard.music[kFadeInFrames * kChannels] / RampSample(kFadeInFrames, 0);
    for (std::size_t at = 0; at < after.music.size(); ++at) {
        ASSERT_NEAR(after.music[at], level * RampSample(playedFrames + at / kChannels, at % kChannels), 1e-6)
            << "at sample " << at;
    }
}

TEST(AudioDeviceTest, MusicInStepHoldsOneRingWhateverItsLengthAndTwoWhileOneFadesIntoTheNext) {
    constexpr std::size_t kMinute = 60 * kRate;
    auto module = std::make_unique<RampModule>();
    const RampModule& ramp = *module;
    AudioDevice device(std::move(module));
    device.PlayMusic(fmt::format("music/{}.ogg", kMinute), true);
    // Blocks of every size, one of them longer than the ring.
    std::size_t mixed = 0;
    for (const std::size_t frames :
         {kBlockFrames, std::size_t{1}, std::size_t{735}, 3 * MusicStream::kAheadFrames, std::size_t{4410}}) {
        std::vector<std::int16_t> block(frames * kChannels);
        device.Render(block);
        mixed += frames;
        EXPECT_EQ(device.MusicHeld().bytes, kRingBytes);
        EXPECT_LE(ramp.decoded - mixed, MusicStream::kAheadFrames);
    }
    EXPECT_LT(kRingBytes * 20, kMinute * kChannels * sizeof(std::int16_t)) << "a ring is no saving";

    device.PlayMusic(fmt::format("music/{}.ogg", kMinute + 1), true);
    Peak(device, 0.01f);
    EXPECT_EQ(device.MusicHeld().bytes, 2 * kRingBytes);
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.1f);
    EXPECT_EQ(device.MusicHeld().bytes, kRingBytes) << "what faded out is let go";
    device.StopMusic();
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.1f);
    EXPECT_EQ(device.MusicHeld().bytes, 0U);
}

TEST(AudioDeviceTest, NewMusicFadesInAsTheOldFadesOutWithoutAClickAndTheSamePieceAskedAgainStartsOver) {
    AudioDevice device(std::make_unique<ToneModule>());
    device.PlayMusic("music/20000.ogg", true);
    Peak(device, AudioDevice::kLoopFadeInSeconds);
    Recorder before;
    Peak(device, 0.3f, &before);
    const int usualStep = LargestStep(before.mixed);
    // Asked for again, the piece comes in from its start while what played fades out: two rings for a while.
    device.PlayMusic("music/20000.ogg", true);
    Recorder again;
    Peak(device, 0.02f, &again);
    EXPECT_EQ(device.MusicHeld().bytes, 2 * kRingBytes) << "the piece went on rather than start over";
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.1f, &again);
    std::vector<std::int16_t> joined = before.mixed;
    joined.insert(joined.end(), again.mixed.begin(), again.mixed.end());
    // The two copies sound together for a while, neither steeper than alone; one cut short would step by its whole
    // level, some sixteen times as far.
    EXPECT_LE(LargestStep(joined), 2 * usualStep) << "starting over clicked";
    EXPECT_EQ(device.MusicHeld().bytes, kRingBytes);

    device.PlayMusic("music/10000.ogg", true);
    Recorder fading;
    fading.otherName = "music/10000";
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.1f, &fading);
    const auto fadeOutSamples = static_cast<std::size_t>(AudioDevice::kMusicFadeOutSeconds * kRate) * kChannels;
    // The two tones sound together for a while, at half and all of the level before; a piece cut short steps by its
    // whole level.
    EXPECT_LE(LargestStep(fading.mixed), usualStep * 3 / 2 + 1) << "the change clicked";
    // The new piece comes in at once, and from its fade out on only it is heard, rising to its full level.
    EXPECT_NE(*std::max_element(fading.mixed.begin(), fading.mixed.begin() + 200), 0);
    const int afterFade = *std::max_element(fading.mixed.begin() + fadeOutSamples + kChannels, fading.mixed.end());
    EXPECT_LT(afterFade, 10000 / 2 / 2) << "it came in at once";
    Peak(device, AudioDevice::kLoopFadeInSeconds);
    const int risen = Peak(device, 0.2f);
    EXPECT_GT(risen, 10000 / 2 * 9 / 10);
    EXPECT_LT(risen, 10000 / 2 + 10);
}

/// A baked file, as the game plays it.
std::filesystem::path Baked(const char* name) {
    return AssetFolder() / "audio" / name;
}

TEST(AudioDeviceTest, APieceLongerThanItsRingLoopsSeamlesslyAsTheSameFileDecodedWhole) {
    const std::unique_ptr<AudioDevice> device = OpenRecordingDevice();
    ASSERT_TRUE(device);
    // The same file as music, decoded as it plays, and as a loop, decoded whole: they sound at fixed gains.
    const std::filesystem::path piece = Baked("music/win.ogg");
    device->PlayMusic(piece, true);
    device->PlayEffect(piece, 1, true);
    Recorder heard;
    heard.otherName = "music/win";
    std::size_t mixed = 0;
    for (const std::size_t frames : {kBlockFrames, std::size_t{1}, 3 * MusicStream::kAheadFrames, std::size_t{735},
                                     std::size_t{4410}, 2 * MusicStream::kAheadFrames}) {
        std::vector<std::int16_t> block(frames * kChannels);
        device->Render(block, &heard);
        mixed += frames;
    }
    ASSERT_GT(mixed, static_cast<std::size_t>(5.4 * kRate)) << "the piece is heard across its seam";
    ASSERT_EQ(heard.music.size(), heard.other.size());
    double together = 0;
    double whole = 0;
    for (std::size_t at = kLoopFadeInFrames * kChannels; at < heard.music.size(); ++at) {
        together += heard.music[at] * heard.other[at];
        whole += heard.other[at] * heard.other[at];
    }
    ASSERT_GT(whole, 0);
    const double ratio = together / whole;
    double stray = 0;
    for (std::size_t at = kLoopFadeInFrames * kChannels; at < heard.music.size(); ++at) {
        stray = std::max(stray, std::abs(heard.music[at] - ratio * heard.other[at]));
    }
    EXPECT_LT(stray, 1e-5);
}

TEST(AudioDeviceTest, ADamagedOrMissingFileGivesAClearErrorAndSilenceAndLosesNothingElse) {
    const TempFolder folder;
    const std::filesystem::path music = folder / "music";
    std::filesystem::create_directories(music);
    std::ifstream in(Baked("music/win.ogg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8192U) << "the baked music is missing";
    const auto write = [&](const char* name, const std::string& content) {
        std::ofstream(music / name, std::ios::binary) << content;
        return music / name;
    };
    std::string holed = bytes;
    std::fill_n(holed.begin() + static_cast<std::ptrdiff_t>(holed.size() / 2), 4096, '\0');
    struct Case {
        std::filesystem::path file;
        const char* error;
        bool isHeard;
        /// Whether it is heard again after its length, as it loops.
        bool loops;
    };
    // The piece is five and a half seconds long.
    const Case cases[] = {
        {music / "missing.ogg", "music/missing.ogg cannot be opened: No such file or directory", false, false},
        {write("text.ogg", "not a sound at all"), "music/text.ogg is not a whole Ogg Vorbis file", false, false},
        {write("cut.ogg", bytes.substr(0, 3000)), "music/cut.ogg is not a whole Ogg Vorbis file", false, false},
        {write("half.ogg", bytes.substr(0, bytes.size() / 2)), "music/half.ogg is damaged: it is cut short", true,
         false},
        {write("holed.ogg", holed), "music/holed.ogg is damaged near", true, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.file.string());
        const std::unique_ptr<AudioDevice> device = OpenRecordingDevice();
        ASSERT_TRUE(device);
        LogCapture errors;
        device->PlayEffect(Baked("sfx/boil.ogg"), 1, true);
        device->PlayMusic(one.file, true);
        Recorder heard;
        heard.otherName = "sfx/boil";
        Peak(*device, 8, &heard);
        const std::vector<std::string> logged = errors.Take();
        ASSERT_EQ(logged.size(), 1U);
        EXPECT_THAT(logged[0], testing::HasSubstr(one.error));
        const bool isHeard = std::any_of(heard.music.begin(), heard.music.end(), [](float s) { return s != 0; });
        EXPECT_EQ(isHeard, one.isHeard);
        // Nothing at all is heard of a piece that does not open.
        const std::size_t again = std::min(heard.music.size(), static_cast<std::size_t>(6.5 * kRate) * kChannels);
        EXPECT_EQ(std::any_of(heard.music.begin() + static_cast<std::ptrdiff_t>(again), heard.music.end(),
                              [](float s) { return s != 0; }),
                  one.loops);
        EXPECT_TRUE(std::any_of(heard.other.begin(), heard.other.end(), [](float s) { return s != 0; }));
        for (std::size_t at = 0; at < heard.other.size(); at += kChannels) {
            ASSERT_EQ(heard.other[at], heard.other[at + 1]) << "a mono effect is heard the same in both ears";
        }
        // The next piece plays as ever.
        device->PlayMusic(Baked("music/win.ogg"), false);
        Recorder next;
        Peak(*device, 0.5f, &next);
        EXPECT_TRUE(std::any_of(next.music.begin(), next.music.end(), [](float s) { return s != 0; }));
    }
}

TEST(AudioDeviceTest, AFileAtAnotherRateIsResampledAndOneOfMoreThanTwoChannelsIsRefused) {
    const TempFolder folder;
    // Made by the same tool that bakes the game's sounds.
    const auto make = [&](const char* name, const char* format) {
        std::filesystem::path file = folder / "sfx" / name;
        std::filesystem::create_directories(file.parent_path());
        const std::string command = fmt::format("sox -V1 -n {} {} synth 1 sine 440 gain -6", format, file.string());
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return file;
    };
    const std::filesystem::path slow = make("slow.ogg", "-r 22050 -c 1");
    const std::filesystem::path wide = make("wide.ogg", "-r 44100 -c 3");
    const std::unique_ptr<AudioDevice> device = OpenRecordingDevice();
    ASSERT_TRUE(device);
    LogCapture errors;
    EXPECT_EQ(device->PlayEffect(wide, 1, false), 0);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("wide.ogg has 3 channels")));

    ASSERT_NE(device->PlayEffect(slow, 1, false), 0);
    Recorder heard;
    heard.otherName = "sfx/slow";
    Peak(*device, 1.5f, &heard);
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
    // A second at the mix's rate, give or take what the resampler holds back at either end.
    const auto last = std::find_if(heard.other.rbegin(), heard.other.rend(), [](float s) { return s != 0; });
    const std::size_t frames = static_cast<std::size_t>(heard.other.rend() - last) / kChannels;
    EXPECT_NEAR(static_cast<double>(frames), kRate, kRate / 100.0);
    // Still 440 Hz: about 880 crossings of zero in the second.
    int crossings = 0;
    for (std::size_t at = 2 * kChannels; at < frames * kChannels; at += kChannels) {
        crossings += (heard.other[at] < 0) != (heard.other[at - kChannels] < 0);
    }
    EXPECT_NEAR(crossings, 880, 10);

    // As music it loops: the third time round sounds as the second, both past the fade in.
    device->PlayMusic(slow, true);
    Recorder music;
    Peak(*device, 3.5f, &music);
    const auto energy = [&](float from, float to) {
        double sum = 0;
        for (auto at = static_cast<std::size_t>(from * kRate) * kChannels;
             at < static_cast<std::size_t>(to * kRate) * kChannels; ++at) {
            sum += music.music[at] * music.music[at];
        }
        return sum;
    };
    EXPECT_GT(energy(1.6f, 1.9f), 0);
    EXPECT_NEAR(energy(2.6f, 2.9f), energy(1.6f, 1.9f), energy(1.6f, 1.9f) / 100);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(AudioDeviceTest, AnEffectCutShortIsReportedAndPlaysOnceRatherThanLoop) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "sfx");
    std::ifstream in(Baked("sfx/boil.ogg"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8192U) << "the baked effect is missing";
    // Cut where a page ends, and partway through one: both read as a clean end to the decoder.
    const std::size_t lastPage = bytes.rfind("OggS");
    for (const std::size_t length : {lastPage, bytes.size() * 2 / 3}) {
        SCOPED_TRACE(length);
        const std::filesystem::path cut = folder / "sfx" / "cut.ogg";
        std::ofstream(cut, std::ios::binary | std::ios::trunc) << bytes.substr(0, length);
        const std::unique_ptr<AudioDevice> device = OpenRecordingDevice();
        ASSERT_TRUE(device);
        LogCapture errors;
        ASSERT_NE(device->PlayEffect(cut, 1, true), 0);
        EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("sfx/cut.ogg is damaged: it is cut short")));
        EXPECT_GT(Peak(*device, 0.5f), 0);
        // The effect is some seconds long; what remains of it ends within them, and does not come round again.
        Peak(*device, 6);
        EXPECT_EQ(Peak(*device, 1), 0);
    }
    // The whole file loops, unreported.
    const std::unique_ptr<AudioDevice> device = OpenRecordingDevice();
    ASSERT_TRUE(device);
    LogCapture errors;
    device->PlayEffect(Baked("sfx/boil.ogg"), 1, true);
    Peak(*device, 6);
    EXPECT_GT(Peak(*device, 1), 0);
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
}

/// Every piece of music that it hears, by name, on the time line of the mix.
struct Timeline final : MixListener {
    std::map<std::string, std::vector<float>> music;
    std::size_t position = 0;

    void Heard(int, const std::string& name, Bus bus, std::span<const float> block) override {
        if (bus != Bus::Music) return;
        std::vector<float>& heard = music[name];
        heard.resize(std::max(heard.size(), position + block.size()));
        for (std::size_t at = 0; at < block.size(); ++at) heard[position + at] += block[at];
    }
    void Mixed(std::span<const std::int16_t> block) override { position += block.size(); }

    /// The RMS level of one piece between two times, in dB of full scale; -200 where it was silent.
    double Level(const std::string& name, double from, double to) {
        std::vector<float>& heard = music[name];
        const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * kRate) * kChannels; };
        heard.resize(std::max(heard.size(), at(to)));
        double energy = 0;
        for (std::size_t sample = at(from); sample < at(to); ++sample) energy += heard[sample] * heard[sample];
        return energy > 0 ? 10 * std::log10(energy / static_cast<double>(at(to) - at(from))) : -200;
    }
};

TEST(AudioDeviceTest, MusicThatLoopsRisesWhereItStartsAndAJingleComesInAtOnceThenWhatFollowsIt) {
    // A jingle of a second and a loop to follow it, on their own and after a level's music.
    for (const bool isAfterMusic : {false, true}) {
        SCOPED_TRACE(isAfterMusic);
        AudioDevice device(std::make_unique<ToneModule>());
        Timeline heard;
        if (isAfterMusic) {
            device.PlayMusic("music/20000.ogg", true);
            Peak(device, 3, &heard);
            EXPECT_LT(heard.Level("music/20000", 0, 0.1), heard.Level("music/20000", 2, 3) - 10)
                << "the level's music started with a jump";
            heard = Timeline();
        }
        device.PlayMusic("music/30000.ogg", false, "music/8000.ogg");
        Peak(device, 6, &heard);
        // The jingle at its full level from its first tenth of a second, the piece that follows not at all meanwhile.
        EXPECT_NEAR(heard.Level("music/30000", 0.03, 0.1), heard.Level("music/30000", 0.5, 0.9), 0.5);
        EXPECT_EQ(heard.Level("music/8000", 0, 1.0 + AudioDevice::kThenPauseSeconds), -200);
        // Then it rises: its first tenth of a second more than 10 dB under its level once it has come up.
        const double start = 1.0 + AudioDevice::kThenPauseSeconds;
        const double steady = heard.Level("music/8000", start + 2, start + 4);
        EXPECT_NEAR(steady, 20 * std::log10(8000.0 / 32767 / 2) - 3, 0.5);
        EXPECT_LT(heard.Level("music/8000", start, start + 0.1), steady - 10);
        EXPECT_GT(heard.Level("music/8000", start, start + 0.1), -200);
    }

    // What follows does not come once other music is asked for, or music is stopped, while it waits.
    AudioDevice device(std::make_unique<ToneModule>());
    device.PlayMusic("music/30000.ogg", false, "music/8000.ogg");
    Peak(device, 0.5f);
    device.StopMusic();
    Peak(device, AudioDevice::kMusicFadeOutSeconds + 0.05f);
    EXPECT_EQ(Peak(device, 4), 0);
    EXPECT_EQ(device.MusicHeld().bytes, 0U);
    device.PlayMusic("music/30000.ogg", false, "music/8000.ogg");
    Peak(device, 0.5f);
    device.PlayMusic("music/10000.ogg", false);
    Timeline heard;
    Peak(device, 4, &heard);
    EXPECT_EQ(heard.Level("music/8000", 0, 4), -200);
    EXPECT_GT(heard.Level("music/10000", 0, 1), -200);
}

TEST(AudioDeviceTest, MusicDecodedAheadIsFollowedByWhatWasAskedToFollowIt) {
    AudioDevice device;
    device.SetModule(std::make_unique<ToneModule>(), true);
    device.PlayMusic("music/30000.ogg", false, "music/8000.ogg");
    ASSERT_TRUE(Eventually([&] { return device.MusicHeld().frames > 0; }));
    Timeline heard;
    std::vector<std::int16_t> block(kBlockFrames * kChannels);
    while (heard.position < static_cast<std::size_t>(5 * kRate) * kChannels) {
        ASSERT_TRUE(Eventually([&] { return device.MusicHeld().frames >= kBlockFrames; }));
        device.Render(block, &heard);
    }
    EXPECT_GT(heard.Level("music/30000", 0.1, 0.9), -200);
    EXPECT_EQ(heard.Level("music/8000", 0, 1.0 + AudioDevice::kThenPauseSeconds), -200);
    EXPECT_NEAR(heard.Level("music/8000", 3.5, 5), 20 * std::log10(8000.0 / 32767 / 2) - 3, 0.5);
}

/// A sound card that asks for sound from its own thread as soon as the module opens it, before the device has its
/// module, as the mixer's does.
class EagerCardModule final : public SoundModule {
public:
    std::atomic<int> asked{0};

    explicit EagerCardModule(AudioDevice& device)
        : card([this, &device](const std::stop_token& stop) {
              constexpr int kFrames = 256;
              std::vector<std::int16_t> samples(kFrames * kChannels);
              while (!stop.stop_requested()) {
                  AudioDevice::Fill(&device, samples.data(), kFrames);
                  ++asked;
                  std::this_thread::sleep_for(std::chrono::microseconds(500));
              }
          }) {}

    std::unique_ptr<SoundStream> OpenFile(const std::filesystem::path& file) override {
        return ToneModule().OpenFile(file);
    }

private:
    std::jthread card;
};

TEST(AudioDeviceTest, ASoundCardThatAsksBeforeTheDeviceHasItsModuleHearsSilenceAndThenTheMusic) {
    // Under the thread sanitizer, any field that the card reads and the device writes unguarded is reported here.
    AudioDevice device;
    auto module = std::make_unique<EagerCardModule>(device);
    const EagerCardModule& card = *module;
    ASSERT_TRUE(Eventually([&] { return card.asked > 0; }));
    device.SetModule(std::move(module), true);
    device.PlayMusic("music/20000.ogg", false);
    // The card plays the second-long piece, and the decoding thread lets it go once it is over.
    ASSERT_TRUE(Eventually([&] { return device.MusicHeld().bytes > 0; }));
    EXPECT_TRUE(Eventually([&] { return device.MusicHeld().bytes == 0; }));
}

}  // namespace
}  // namespace platform
