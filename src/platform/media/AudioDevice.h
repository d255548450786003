#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// What the sound module lends the mix: it decodes the baked files and, for a loudspeaker, asks for the mix as the
/// sound card plays it. The mixing libraries are large, so the module is loaded when the device is opened.
class SoundModule {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Fills interleaved stereo samples for so many frames, on the module's own thread.
    using Fill = void(void* mix, std::int16_t* samples, int frames);
    /// Takes the module's word that a sound file cannot be read.
    using ReportError = void(const char* message);
    /// The module's entry point, called once the audio subsystem is up. It gives null, with the reason in
    /// SDL_GetError(), where no device opens. Without `fill`, it only decodes.
    using Open = SoundModule*(ReportError* report, Fill* fill, void* mix);
    static constexpr const char* kEntryPoint = "BrinehallOpenSound";

    virtual ~SoundModule() = default;
    /// Interleaved stereo at `kSampleRate`; empty, with a report, where the file cannot be read.
    virtual std::vector<std::int16_t> Decode(const std::filesystem::path& file) = 0;
};

/// Where a sound plays, which sets how loud it is.
enum class Bus : std::uint8_t { Music, Effect, Loop };

/// Hears each sound of the mix apart, at the level it goes into the mix, and then the mix itself.
class MixListener {
public:
    virtual ~MixListener() = default;
    /// One sound's share of a block, interleaved stereo in full scale 1.
    virtual void Heard(const std::string& name, Bus bus, std::span<const float> block) = 0;
    /// The block as it leaves for the loudspeaker.
    virtual void Mixed(std::span<const std::int16_t> block) = 0;
};

/// The loudspeaker: one piece of music and any number of effects, mixed by the rules of this class, so that what a
/// recording of a run holds is what the player hears. Music and effects sit at fixed gains, a machine's loop under the
/// music, and a limiter keeps the sum under full scale.
class AudioDevice {
public:
    /// Names a playing effect; it is never reused.
    using Voice = int;

    /// Mixes for `module`, or, without one, plays nothing and only reports what cannot be read.
    explicit AudioDevice(std::unique_ptr<SoundModule> module = nullptr);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();
    /// Once, before the first sound: a module may only ask for sound once the device exists. A loudspeaker decodes
    /// new music on a thread of its own and starts it when it is ready; otherwise music starts at once, in step with
    /// whoever calls `Render`.
    void SetModule(std::unique_ptr<SoundModule> soundModule, bool decodeMusicAhead = false);

    /// A looping effect plays on the loop bus, under the music.
    Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop);
    void StopEffect(Voice voice);
    void PlayMusic(const std::filesystem::path& file, bool loop);
    void StopMusic();
    /// Muted music plays on unheard.
    void SetMusicMuted(bool muted);
    /// A paused device is silent, and every sound waits where it is.
    void SetPaused(bool paused);

    /// Mixes the next frames of interleaved stereo, as the loudspeaker asks for them. Safe from any thread.
    void Render(std::span<std::int16_t> samples, MixListener* listener = nullptr);
    /// How many effects may sound at once; one more is not played.
    static constexpr int kVoices = 24;

    /// Lets `module` fill a loudspeaker from `device`.
    static void Fill(void* device, std::int16_t* samples, int frames);

private:
    struct Sound;
    struct Playing;
    class Limiter;

    std::shared_ptr<const Sound> Load(const std::filesystem::path& file);
    std::shared_ptr<const Sound> Decode(const std::filesystem::path& file);
    void FadeOut(Playing& one);
    void FadeOutMusic();
    /// Unless music was asked for again since `request`.
    void StartMusic(std::shared_ptr<const Sound> sound, bool loop, int request);
    void MixVoices(std::span<float> mix, MixListener* listener);

    std::map<std::filesystem::path, std::shared_ptr<const Sound>> effects;
    std::shared_ptr<const Sound> music;
    std::mutex guard;
    std::vector<Playing> playing;
    std::vector<float> mixed;
    std::vector<float> voiceBlock;
    std::unique_ptr<Limiter> limiter;
    Voice lastVoice = 0;
    int musicRequest = 0;
    bool decodesAhead = false;
    bool isMusicMuted = false;
    bool isPaused = false;
    // Last, so that the sound card stops asking before the rest goes.
    std::unique_ptr<SoundModule> module;
    std::jthread loader;
};

/// The loudspeaker, or empty, with a warning, on a machine without sound or without the module.
std::unique_ptr<AudioDevice> OpenAudioDevice();
/// A device for a recording: it decodes with the module but leaves the mixing to whoever calls `Render`. Empty, with
/// a warning, without the module.
std::unique_ptr<AudioDevice> OpenRecordingDevice();

}  // namespace platform
