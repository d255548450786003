#include "platform/media/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <utility>

#include "platform/Log.h"
#include "platform/files/Module.h"
#include "platform/media/MusicStream.h"

namespace platform {
namespace {

constexpr const char* kWithout = "Playing without sound";
constexpr int kChannels = SoundModule::kChannels;
constexpr float kFullScale = 32767;

// The gains of the three buses. The baked effects are all about as loud, and music is baked to be heard under them;
// a machine's loop goes on for as long as it works, so it sits under the music, where it colours the kitchen without
// covering the tune.
constexpr float kMusicGain = 0.5f;
constexpr float kEffectGain = 0.6f;
constexpr float kLoopGain = 0.3f;
// What a stopped effect takes to fall silent, and a new sound to come up, so that neither clicks. Music takes longer
// both ways, so that it rises into being and dies away, rather than start with a jump or stop dead.
constexpr float kFadeOutSeconds = 0.08f;
constexpr float kFadeInSeconds = 0.02f;
// A pause, as a switch of window, takes the whole mix down and back up over a few milliseconds, rather than from one
// block to the next; the music that it held then comes back in as music that loops does.
constexpr float kPauseFadeSeconds = 0.01f;
// The limiter holds the mix at -1.5 dBFS. It looks 1.5 ms ahead, so that it is already down when a peak comes, and
// lets go over a quarter of a second, which the ear hears as no change at all.
constexpr float kCeiling = 0.84f;
constexpr int kLookaheadFrames = 64;
constexpr float kReleaseSeconds = 0.25f;
// How often the loudspeaker's music is decoded ahead: far within what its ring holds, so that a busy machine can keep
// the thread waiting a long while before the music falls behind.
constexpr auto kDecodeEvery = std::chrono::milliseconds(100);

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * SoundModule::kSampleRate));
}

float BusGain(Bus bus) {
    switch (bus) {
        case Bus::Music: return kMusicGain;
        case Bus::Effect: return kEffectGain;
        case Bus::Loop: return kLoopGain;
    }
    return 0;
}

void ReportError(const char* message) {
    Log::Error("{}", message);
}

/// "sfx/boil" for ".../audio/sfx/boil.ogg": the name that the game plays it by.
std::string NameOf(const std::filesystem::path& file) {
    return (file.parent_path().filename() / file.stem()).generic_string();
}

std::unique_ptr<AudioDevice> Open(const char* driver, bool isLoudspeaker) {
    auto* const open =
        reinterpret_cast<SoundModule::Open*>(LoadModuleEntry(ModuleFile("sound"), SoundModule::kEntryPoint, kWithout));
    if (!open) return nullptr;
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // The device must exist before the module can ask it for sound, so the module comes second.
        auto device = std::make_unique<AudioDevice>();
        if (SoundModule* module = open(ReportError, isLoudspeaker ? AudioDevice::Fill : nullptr, device.get())) {
            device->SetModule(std::unique_ptr<SoundModule>(module), isLoudspeaker);
            return device;
        }
    }
    Log::Warning("{}: {}", kWithout, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace

/// An effect, decoded whole.
struct AudioDevice::Sound {
    std::string name;
    /// Interleaved; a sound whose two sides are the same, as a mono file's are, keeps one.
    std::vector<std::int16_t> samples;
    std::size_t channels = kChannels;
    /// Whether it is whole, so that it may loop; one that is damaged at its end plays once.
    bool canLoop = true;

    /// What an effect keeps of its decoded stereo: one side where both are the same, in no more memory than it needs.
    static Sound Kept(std::string name, std::vector<std::int16_t> samples, bool canLoop) {
        bool isMono = true;
        for (std::size_t at = 0; at < samples.size() && isMono; at += kChannels)
            isMono = samples[at] == samples[at + 1];
        if (isMono) {
            for (std::size_t frame = 0; frame < samples.size() / kChannels; ++frame) {
                samples[frame] = samples[frame * kChannels];
            }
            samples.resize(samples.size() / kChannels);
        }
        samples.shrink_to_fit();
        return {std::move(name), std::move(samples), isMono ? std::size_t{1} : std::size_t{kChannels}, canLoop};
    }

    std::size_t FrameCount() const { return samples.size() / channels; }
    std::int16_t At(std::size_t frame, std::size_t channel) const {
        return samples[frame * channels + (channels == 1 ? 0 : channel)];
    }
};

/// An effect or a piece of music as it plays.
struct AudioDevice::Playing {
    Voice voice = 0;
    /// An effect's.
    std::shared_ptr<const Sound> sound;
    /// Music's, which loops or not by itself.
    std::shared_ptr<MusicStream> piece;
    Bus bus = Bus::Effect;
    float volume = 1;
    bool loops = false;
    /// An effect's next frame.
    std::size_t frame = 0;
    /// Music's request, and whether it waits for the piece of that request to end, and then so many frames more.
    int request = 0;
    bool follows = false;
    std::size_t pauseLeft = 0;
    /// Frames left of a fade in, and its length.
    int fadeIn = 0;
    int fadeInLength = 1;
    /// Frames left of a fade out, and its length; none while `fadeLength` is 0.
    int fadeLeft = 0;
    int fadeLength = 0;
    /// Set once the voice has sounded its last.
    bool isOver = false;

    const std::string& Name() const { return piece ? piece->Name() : sound->name; }
    bool IsFadedOut() const { return fadeLength > 0 && fadeLeft <= 0; }
    bool IsOver() const { return IsFadedOut() || (piece ? piece->IsOver() : !loops && frame >= sound->FrameCount()); }

    /// The gain of the next frame, with the fades.
    float Envelope() {
        float gain = volume;
        if (fadeIn > 0) gain *= 1 - static_cast<float>(fadeIn--) / static_cast<float>(fadeInLength);
        if (fadeLength > 0) gain *= static_cast<float>(fadeLeft--) / static_cast<float>(fadeLength);
        return gain;
    }
};

/// A peak limiter that never lets a sample past the ceiling: each frame's gain is at most the least that any frame of
/// the look-ahead needs, averaged over the look-ahead so that it moves without a click, and it comes back slowly.
class AudioDevice::Limiter {
public:
    /// Takes the frames in and gives as many out, `kLookaheadFrames` later.
    void Process(std::span<float> samples) {
        for (std::size_t at = 0; at < samples.size(); at += kChannels) {
            const float peak = std::max(std::abs(samples[at]), std::abs(samples[at + 1]));
            const float needed = peak > kCeiling ? kCeiling / peak : 1;
            Push(needed);
            held = std::min(held + kReleaseStep, needs.front().second);
            smoothed.push_back(held);
            sum += held;
            if (smoothed.size() > kLookaheadFrames) {
                sum -= smoothed.front();
                smoothed.pop_front();
            }
            const float gain = std::min(1.f, static_cast<float>(sum / static_cast<double>(smoothed.size())));
            delayed.emplace_back(samples[at], samples[at + 1]);
            const auto [left, right] = delayed.front();
            delayed.pop_front();
            samples[at] = left * gain;
            samples[at + 1] = right * gain;
        }
    }

private:
    static constexpr float kReleaseStep = 1.f / (kReleaseSeconds * SoundModule::kSampleRate);

    /// Keeps the least need of the last `kLookaheadFrames` frames at the front.
    void Push(float needed) {
        ++count;
        while (!needs.empty() && needs.back().second >= needed) needs.pop_back();
        needs.emplace_back(count, needed);
        while (needs.front().first <= count - kLookaheadFrames) needs.pop_front();
    }

    std::deque<std::pair<long, float>> needs;
    std::deque<float> smoothed;
    std::deque<std::pair<float, float>> delayed{kLookaheadFrames - 1, {0.f, 0.f}};
    double sum = 0;
    float held = 1;
    long count = 0;
};

AudioDevice::AudioDevice(std::unique_ptr<SoundModule> soundModule)
    : limiter(std::make_unique<Limiter>()), module(std::move(soundModule)) {}

AudioDevice::~AudioDevice() {
    // The decoding thread may be opening a file through the module, and the sound card may be asking for sound.
    loader.request_stop();
    if (loader.joinable()) loader.join();
    module = nullptr;
}

void AudioDevice::SetModule(std::unique_ptr<SoundModule> soundModule, bool decodeMusicAhead) {
    {
        // The sound card may already be asking for sound, which reads how the music is decoded.
        const std::scoped_lock lock(guard);
        module = std::move(soundModule);
        decodesAhead = decodeMusicAhead;
    }
    if (decodeMusicAhead) loader = std::jthread([this](const std::stop_token& stop) { DecodeAhead(stop); });
}

std::shared_ptr<const AudioDevice::Sound> AudioDevice::DecodeEffect(const std::filesystem::path& file) {
    const std::unique_ptr<SoundStream> stream = module ? module->OpenFile(file) : nullptr;
    if (!stream) return nullptr;
    constexpr std::size_t kStepFrames = 4096;
    std::vector<std::int16_t> samples;
    for (int read = 1; read > 0;) {
        const std::size_t at = samples.size();
        samples.resize(at + kStepFrames * kChannels);
        read = stream->Read(std::span(samples).subspan(at));
        samples.resize(at + static_cast<std::size_t>(std::max(read, 0)) * kChannels);
    }
    if (samples.empty()) return nullptr;
    // Going back to its start is the only way to learn whether the file may loop: one that cannot, as one cut short,
    // is reported, and plays once.
    const bool canLoop = stream->Restart();
    return std::make_shared<const Sound>(Sound::Kept(NameOf(file), std::move(samples), canLoop));
}

std::shared_ptr<const AudioDevice::Sound> AudioDevice::Load(const std::filesystem::path& file) {
    const auto [entry, isNew] = effects.try_emplace(file);
    if (isNew) entry->second = DecodeEffect(file);
    return entry->second;
}

std::shared_ptr<MusicStream> AudioDevice::OpenMusic(const std::filesystem::path& file, bool loop) {
    std::unique_ptr<SoundStream> stream = module ? module->OpenFile(file) : nullptr;
    if (!stream) return nullptr;
    auto piece = std::make_shared<MusicStream>(NameOf(file), std::move(stream), loop);
    // Ahead of the sound card, it starts with its ring full; in step, it is decoded as it is mixed.
    if (decodesAhead) piece->Decode();
    return piece;
}

AudioDevice::Voice AudioDevice::PlayEffect(const std::filesystem::path& file, float volume, bool loop) {
    std::shared_ptr<const Sound> sound = Load(file);
    if (!sound) return 0;
    const std::scoped_lock lock(guard);
    const auto effectCount = std::ranges::count_if(playing, [](const Playing& one) { return one.bus != Bus::Music; });
    if (effectCount >= kVoices) return 0;
    const bool loops = loop && sound->canLoop;
    // A loop may begin anywhere in its waveform, so it comes up as a stopped sound goes down.
    const int fadeIn = loop ? Frames(kFadeOutSeconds) : 0;
    playing.push_back({.voice = ++lastVoice,
                       .sound = std::move(sound),
                       .bus = loop ? Bus::Loop : Bus::Effect,
                       .volume = volume,
                       .loops = loops,
                       .fadeIn = fadeIn,
                       .fadeInLength = std::max(fadeIn, 1)});
    return lastVoice;
}

void AudioDevice::FadeOut(Playing& one) {
    if (one.fadeLength > 0) return;
    one.fadeLength = one.fadeLeft = Frames(one.bus == Bus::Music ? kMusicFadeOutSeconds : kFadeOutSeconds);
}

void AudioDevice::StopEffect(Voice voice) {
    const std::scoped_lock lock(guard);
    for (Playing& one : playing) {
        if (voice != 0 && one.voice == voice) FadeOut(one);
    }
}

void AudioDevice::PlayMusic(const std::filesystem::path& file, bool loop, const std::filesystem::path& then) {
    Request request{file, loop, loop ? std::filesystem::path() : then};
    bool isAhead = false;
    {
        const std::scoped_lock lock(guard);
        request.number = ++musicRequest;
        pending = std::nullopt;
        isAhead = decodesAhead;
        if (isAhead) {
            // Opening a piece reads its file, which the frame would show. What played fades meanwhile.
            FadeOutMusic();
            pending = request;
        }
    }
    if (isAhead) return wake.notify_one();
    StartRequest(request);
}

void AudioDevice::StartRequest(const Request& request) {
    StartMusic(OpenMusic(request.file, request.loop), request.number);
    if (!request.then.empty()) StartMusic(OpenMusic(request.then, true), request.number, true);
}

void AudioDevice::StartMusic(std::shared_ptr<MusicStream> piece, int request, bool follows) {
    const std::scoped_lock lock(guard);
    if (request != musicRequest) return;
    if (!follows) FadeOutMusic();
    if (!piece) return;
    const int fadeIn = Frames(piece->Loops() ? kLoopFadeInSeconds : kFadeInSeconds);
    playing.push_back({.voice = ++lastVoice,
                       .piece = std::move(piece),
                       .bus = Bus::Music,
                       .request = request,
                       .follows = follows,
                       .pauseLeft = follows ? static_cast<std::size_t>(Frames(kThenPauseSeconds)) : 0,
                       .fadeIn = fadeIn,
                       .fadeInLength = fadeIn});
}

bool AudioDevice::AwaitsItsTurn(const Playing& one) const {
    // Stopped before its turn came, it never comes.
    if (one.fadeLength > 0) return true;
    return std::ranges::any_of(playing, [&](const Playing& other) {
        return other.bus == Bus::Music && !other.follows && other.request == one.request && !other.isOver;
    });
}

void AudioDevice::DelayFollowers(int request, std::size_t frames) {
    for (Playing& other : playing) {
        if (other.follows && other.request == request) other.pauseLeft += frames;
    }
}

void AudioDevice::FadeOutMusic() {
    for (Playing& one : playing) {
        if (one.bus == Bus::Music) FadeOut(one);
    }
}

void AudioDevice::StopMusic() {
    const std::scoped_lock lock(guard);
    ++musicRequest;
    pending = std::nullopt;
    FadeOutMusic();
}

void AudioDevice::SetMusicMuted(bool muted) {
    const std::scoped_lock lock(guard);
    isMusicMuted = muted;
}

void AudioDevice::SetPaused(bool paused) {
    const std::scoped_lock lock(guard);
    isPaused = paused;
}

void AudioDevice::FadeForPause(std::span<float> mix) {
    const float step = 1.f / static_cast<float>(Frames(kPauseFadeSeconds));
    for (std::size_t at = 0; at < mix.size(); at += kChannels) {
        mixLevel = std::clamp(mixLevel + (isPaused ? -step : step), 0.f, 1.f);
        silentFrames = mixLevel > 0 ? 0 : silentFrames + 1;
        mix[at] *= mixLevel;
        mix[at + 1] *= mixLevel;
    }
    // Once silent, the music comes back in from nothing.
    if (mixLevel <= 0) musicLevel = 0;
}

bool AudioDevice::IsSilentForPause() const {
    // The limiter still holds what came in before the fade ended, until it has let it all out.
    return isPaused && silentFrames >= kLookaheadFrames;
}

void AudioDevice::RampMusic(std::size_t frames) {
    const float target = isMusicMuted ? 0.f : 1.f;
    const float down = 1.f / static_cast<float>(Frames(kMusicFadeOutSeconds));
    const float up = 1.f / static_cast<float>(Frames(kLoopFadeInSeconds));
    musicRamp.resize(frames);
    for (float& level : musicRamp) {
        musicLevel = musicLevel > target ? std::max(target, musicLevel - down) : std::min(target, musicLevel + up);
        level = musicLevel;
    }
}

AudioDevice::Held AudioDevice::MusicHeld() {
    const std::scoped_lock lock(guard);
    Held held;
    for (const Playing& one : playing) {
        if (!one.piece) continue;
        held.frames += one.piece->FramesAhead();
        held.bytes += one.piece->Bytes();
    }
    return held;
}

void AudioDevice::DecodeAhead(const std::stop_token& stop) {
    std::vector<std::shared_ptr<MusicStream>> feeding;
    std::vector<std::shared_ptr<MusicStream>> over;
    std::unique_lock lock(guard);
    while (!stop.stop_requested()) {
        const std::optional<Request> request = std::exchange(pending, std::nullopt);
        for (const Playing& one : playing) {
            if (one.piece) feeding.push_back(one.piece);
        }
        over.swap(retired);
        lock.unlock();
        // Closing a file, as reading one, can wait on the disk, which the sound card must never do.
        over.clear();
        if (request) StartRequest(*request);
        for (const std::shared_ptr<MusicStream>& piece : feeding) piece->Decode();
        feeding.clear();
        lock.lock();
        wake.wait_for(lock, stop, kDecodeEvery, [this] { return pending.has_value(); });
    }
}

void AudioDevice::Fill(void* device, std::int16_t* samples, int frames) {
    static_cast<AudioDevice*>(device)->Render({samples, static_cast<std::size_t>(frames) * kChannels});
}

void AudioDevice::Render(std::span<std::int16_t> samples, MixListener* listener) {
    const std::scoped_lock lock(guard);
    mixed.assign(samples.size(), 0.f);
    // Paused, every sound waits where it is once the mix has faded out.
    if (!IsSilentForPause()) {
        MixVoices(mixed, listener);
        FadeForPause(mixed);
        limiter->Process(mixed);
    }
    std::ranges::transform(mixed, samples.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * kFullScale));
    });
    if (listener) listener->Mixed(samples);
    // In step, whoever calls is the one to close what is over.
    if (!decodesAhead) retired.clear();
}

void AudioDevice::MixVoices(std::span<float> mix, MixListener* listener) {
    RampMusic(mix.size() / kChannels);
    for (Playing& one : playing) {
        // A piece that waits for its turn is not heard; stopped meanwhile, it goes.
        if (one.follows && AwaitsItsTurn(one)) {
            one.isOver = one.fadeLength > 0;
            if (one.isOver) retired.push_back(std::move(one.piece));
            continue;
        }
        // Its turn has come: the pause before it is heard as it is mixed.
        one.follows = false;
        const float busGain = BusGain(one.bus);
        voiceBlock.assign(mix.size(), 0.f);
        std::size_t heardFrames = 0;
        if (one.piece) {
            heardFrames = MixMusic(one, busGain);
        } else {
            MixEffect(one, busGain);
        }
        for (std::size_t at = 0; at < mix.size(); ++at) mix[at] += voiceBlock[at];
        if (listener) listener->Heard(one.voice, one.Name(), one.bus, voiceBlock);
        one.isOver = one.IsOver();
        if (one.isOver && one.piece) {
            // What follows a piece that has ended waits from the frame where it ended.
            if (!one.IsFadedOut()) DelayFollowers(one.request, heardFrames);
            retired.push_back(std::move(one.piece));
        }
    }
    std::erase_if(playing, [](const Playing& one) { return one.isOver; });
}

void AudioDevice::MixEffect(Playing& one, float busGain) {
    for (std::size_t at = 0; at < voiceBlock.size() && !one.IsOver(); at += kChannels) {
        if (one.loops && one.frame >= one.sound->FrameCount()) one.frame = 0;
        const float gain = busGain * one.Envelope() / kFullScale;
        for (std::size_t channel = 0; channel < kChannels; ++channel) {
            voiceBlock[at + channel] = static_cast<float>(one.sound->At(one.frame, channel)) * gain;
        }
        ++one.frame;
    }
}

std::size_t AudioDevice::MixMusic(Playing& one, float busGain) {
    // A piece that follows another begins after a pause, which may end partway through the block.
    const std::size_t lead = std::min(one.pauseLeft, voiceBlock.size() / kChannels);
    one.pauseLeft -= lead;
    const std::span<float> block = std::span(voiceBlock).subspan(lead * kChannels);
    musicBlock.resize(block.size());
    std::size_t frames = one.piece->Take(musicBlock);
    // In step, the piece is decoded as far as the block needs, which may be further than its ring holds.
    while (!decodesAhead && frames < musicBlock.size() / kChannels && !one.piece->IsOver()) {
        one.piece->Decode();
        frames += one.piece->Take(std::span(musicBlock).subspan(frames * kChannels));
    }
    // Where the decoding has fallen behind, the piece is silent for the rest of the block, and its fades go on.
    for (std::size_t at = 0; at < block.size() && !one.IsFadedOut(); at += kChannels) {
        const float gain = busGain * musicRamp[lead + at / kChannels] * one.Envelope() / kFullScale;
        if (at >= frames * kChannels) continue;
        for (int channel = 0; channel < kChannels; ++channel) {
            block[at + channel] = static_cast<float>(musicBlock[at + channel]) * gain;
        }
    }
    return lead + frames;
}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    return Open(nullptr, true);
}

std::unique_ptr<AudioDevice> OpenRecordingDevice() {
    // The card's own thread has nothing to do here, so it runs on the driver that plays to nowhere.
    return Open("dummy", false);
}

}  // namespace platform
