#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

#include "../AudioDevice.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
constexpr int kFadeMilliseconds = 80;
// These leave room for several effects over the music before the sum clips.
constexpr float kEffectGain = 0.7f;
constexpr float kMusicGain = 0.5f;

int Volume(float gain) {
    return static_cast<int>(gain * MIX_MAX_VOLUME);
}

class MixerDevice final : public AudioDevice {
public:
    explicit MixerDevice(ReportError* report) : report(report) {
        Mix_AllocateChannels(kChannels);
        SetMusicMuted(false);
    }

    ~MixerDevice() override {
        effects.clear();
        music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop) override {
        Mix_Chunk* effect = Effect(file);
        const int channel = Mix_GroupAvailable(-1);
        if (!effect || channel < 0) return 0;
        Mix_Volume(channel, Volume(volume * kEffectGain));
        Mix_PlayChannel(channel, effect, loop ? -1 : 0);
        return voices.at(channel) = ++lastVoice;
    }

    void StopEffect(Voice voice) override {
        for (int channel = 0; channel < kChannels; ++channel) {
            if (voice != 0 && voices.at(channel) == voice) Mix_FadeOutChannel(channel, kFadeMilliseconds);
        }
    }

    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        music.reset(Mix_LoadMUS(file.c_str()));
        if (!music) return Report(file);
        Mix_PlayMusic(music.get(), loop ? -1 : 0);
    }

    void StopMusic() override { Mix_HaltMusic(); }
    void SetMusicMuted(bool muted) override { Mix_VolumeMusic(muted ? 0 : Volume(kMusicGain)); }

    void SetPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* Effect(const std::filesystem::path& file) {
        const auto [entry, isNew] = effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(file.c_str()));
            if (!entry->second) Report(file);
        }
        return entry->second.get();
    }

    void Report(const std::filesystem::path& file) const { report((file.string() + ": " + Mix_GetError()).c_str()); }

    ReportError* report;
    std::map<std::filesystem::path, Chunk> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::array<Voice, kChannels> voices{};
    Voice lastVoice = 0;
};

}  // namespace

extern "C" AudioDevice* BrinehallOpenSound(AudioDevice::ReportError* report) {
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) return nullptr;
    return new MixerDevice(report);
}

}  // namespace platform
