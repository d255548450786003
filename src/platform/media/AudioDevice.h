#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// A sound file read a little at a time, as interleaved stereo at `SoundModule::kSampleRate`.
class SoundStream {
public:
    virtual ~SoundStream() = default;
    /// Fills the next frames of `samples`, and gives how many it filled: fewer only at the end of the file, or where
    /// it is damaged, which the module reports; after that, none.
    virtual int Read(std::span<std::int16_t> samples) = 0;
    /// Back to the first frame, for a loop; false, with a report, where the file cannot be read again.
    virtual bool Restart() = 0;
};

/// What the sound module lends the mix: it decodes the baked files and, for a loudspeaker, asks for the mix as the
/// sound card plays it. The libraries that open the sound card are large, so the module is loaded when the device is
/// opened.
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
    /// A baked file to read from its start; null, with a report, where it cannot be read. A stream may outlive its
    /// module, but never the module's library.
    virtual std::unique_ptr<SoundStream> OpenFile(const std::filesystem::path& file) = 0;
};

/// Where a sound plays, which sets how loud it is.
enum class Bus : std::uint8_t { Music, Effect, Loop };

/// Hears each sound of the mix apart, at the level it goes into the mix, and then the mix itself.
class MixListener {
public:
    virtual ~MixListener() = default;
    /// One sound's share of a block, interleaved stereo in full scale 1. `voice` tells apart two sounds of one name,
    /// as a piece of music that starts over while it fades out.
    virtual void Heard(int voice, const std::string& name, Bus bus, std::span<const float> block) = 0;
    /// The block as it leaves for the loudspeaker.
    virtual void Mixed(std::span<const std::int16_t> block) = 0;
};

class MusicStream;

/// The loudspeaker: one piece of music and any number of effects, mixed by the rules of this class, so that what a
/// recording of a run holds is what the player hears. Music and effects sit at fixed gains, a machine's loop under the
/// music, and a limiter keeps the sum under full scale. Effects are short, and each is decoded whole once and kept;
/// music is decoded as it plays, a couple of seconds ahead at most.
class AudioDevice {
public:
    /// Names a playing effect; it is never reused.
    using Voice = int;

    /// Mixes for `module`, or, without one, plays nothing and only reports what cannot be read.
    explicit AudioDevice(std::unique_ptr<SoundModule> module = nullptr);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();
    /// Once, before the first sound: a module may only ask for sound once the device exists. A loudspeaker's music is
    /// opened and decoded ahead on a thread of its own, and a new piece starts when it is ready, so that neither holds
    /// up a frame nor the sound card; otherwise music starts at once, and is decoded in step with whoever calls
    /// `Render`, so that a recording is the same every run.
    void SetModule(std::unique_ptr<SoundModule> soundModule, bool decodeMusicAhead = false);

    /// A looping effect plays on the loop bus, under the music, and comes up softly, as it goes down when stopped.
    Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop);
    void StopEffect(Voice voice);
    /// The piece that plays fades out over `kMusicFadeOutSeconds` as the new one comes in from its start, as it does
    /// when the same piece is asked for again, or when the music stops. Music that loops fades in over
    /// `kLoopFadeInSeconds`, so that it never starts with a jump; a piece that plays once, a jingle, comes in at once.
    /// Such a piece may be followed by one that loops, `then`, which fades in `kThenPauseSeconds` after the first has
    /// ended.
    void PlayMusic(const std::filesystem::path& file, bool loop, const std::filesystem::path& then = {});
    void StopMusic();
    /// Muted music plays on unheard. It fades out as stopped music does, and comes back as music that loops comes in.
    void SetMusicMuted(bool muted);
    /// A paused device fades to silence within a few milliseconds, and every sound then waits where it is. Resumed, it
    /// fades back up as quickly, and the music that it held comes back over `kLoopFadeInSeconds`.
    void SetPaused(bool paused);

    /// Mixes the next frames of interleaved stereo, as the loudspeaker asks for them. Safe from any thread. Music that
    /// is decoded ahead and has fallen behind is silent meanwhile.
    void Render(std::span<std::int16_t> samples, MixListener* listener = nullptr);
    /// How many effects may sound at once; one more is not played.
    static constexpr int kVoices = 24;
    static constexpr float kLoopFadeInSeconds = 1.5f;
    static constexpr float kMusicFadeOutSeconds = 0.5f;
    static constexpr float kThenPauseSeconds = 0.5f;

    /// What the music holds decoded, over every piece that plays or fades out.
    struct Held {
        /// Frames decoded and not yet mixed.
        std::size_t frames = 0;
        /// The buffers that hold them.
        std::size_t bytes = 0;
    };
    Held MusicHeld();

    /// Lets `module` fill a loudspeaker from `device`.
    static void Fill(void* device, std::int16_t* samples, int frames);

private:
    struct Sound;
    struct Playing;
    class Limiter;
    /// A piece of music for the decoding thread to open.
    struct Request {
        std::filesystem::path file;
        bool loop = false;
        std::filesystem::path then;
        int number = 0;
    };

    std::shared_ptr<const Sound> Load(const std::filesystem::path& file);
    /// The whole of an effect, and whether it may loop.
    std::shared_ptr<const Sound> DecodeEffect(const std::filesystem::path& file);
    std::shared_ptr<MusicStream> OpenMusic(const std::filesystem::path& file, bool loop);
    static void FadeOut(Playing& one);
    /// With `guard` held.
    void FadeOutMusic();
    /// Unless music was asked for again since `request`. A piece that `follows` waits for the one of its request.
    void StartMusic(std::shared_ptr<MusicStream> piece, int request, bool follows = false);
    /// Opens what was asked for, and what follows it.
    void StartRequest(const Request& request);
    /// Whether a piece that follows another still waits for the other to end, or for ever, once it is stopped.
    bool AwaitsItsTurn(const Playing& one) const;
    /// A piece of `request` ended so many frames into the block: what follows it waits from there.
    void DelayFollowers(int request, std::size_t frames);
    /// The loudspeaker's decoding thread: it opens the piece asked for, keeps every playing piece decoded ahead, and
    /// closes those that are over.
    void DecodeAhead(const std::stop_token& stop);
    void MixVoices(std::span<float> mix, MixListener* listener);
    /// The level of the music, frame by frame through the next block, as it follows the mute.
    void RampMusic(std::size_t frames);
    /// Takes the mix down while paused, and back up once resumed.
    void FadeForPause(std::span<float> mix);
    /// Whether the pause has faded the mix out, so that nothing more is mixed until it is resumed.
    bool IsSilentForPause() const;
    void MixEffect(Playing& one, float busGain);
    /// Gives the frames of the block through which the piece sounded.
    std::size_t MixMusic(Playing& one, float busGain);

    std::map<std::filesystem::path, std::shared_ptr<const Sound>> effects;
    std::mutex guard;
    std::condition_variable_any wake;
    std::optional<Request> pending;
    std::vector<Playing> playing;
    /// Pieces that are over, to be closed off the sound card's thread.
    std::vector<std::shared_ptr<MusicStream>> retired;
    std::vector<float> mixed;
    std::vector<float> voiceBlock;
    std::vector<std::int16_t> musicBlock;
    std::vector<float> musicRamp;
    std::unique_ptr<Limiter> limiter;
    Voice lastVoice = 0;
    int musicRequest = 0;
    bool decodesAhead = false;
    bool isMusicMuted = false;
    bool isPaused = false;
    /// Of the whole mix, and of the music, from 0 to 1.
    float mixLevel = 1;
    float musicLevel = 1;
    /// Frames mixed since the pause faded the mix out.
    int silentFrames = 0;
    // The destructor stops the decoding thread and then the sound card, before the rest goes.
    std::unique_ptr<SoundModule> module;
    std::jthread loader;
};

/// The loudspeaker, or empty, with a warning, on a machine without sound or without the module.
std::unique_ptr<AudioDevice> OpenAudioDevice();
/// A device for a recording: it decodes with the module but leaves the mixing to whoever calls `Render`. Empty, with
/// a warning, without the module.
std::unique_ptr<AudioDevice> OpenRecordingDevice();

}  // namespace platform
