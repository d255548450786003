#pragma once

#include <filesystem>
#include <memory>

namespace platform {

/// The loudspeaker: one piece of music and any number of effects. The mixing libraries are large, so the
/// implementation lives in a module of its own that is loaded when the device is opened.
class AudioDevice {
public:
    /// Names a playing effect; it is never reused.
    using Voice = int;

    /// Takes the module's word that a sound file cannot be read.
    using ReportError = void(const char* message);
    /// The module's entry point, called once the audio subsystem is up. It gives null, with the reason in
    /// SDL_GetError(), where no device opens.
    using Open = AudioDevice*(ReportError* report);
    static constexpr const char* kEntryPoint = "BrinehallOpenSound";

    virtual ~AudioDevice() = default;

    virtual Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void StopEffect(Voice voice) = 0;
    virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Empty, with a warning, on a machine without sound or without the module.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace platform
