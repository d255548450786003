#pragma once

#include <filesystem>
#include <memory>

namespace platform {

/// The loudspeaker: one piece of music and any number of effects.
class AudioDevice {
public:
    /// Names a playing effect; it is never reused.
    using Voice = int;

    virtual ~AudioDevice() = default;

    virtual Voice PlayEffect(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void StopEffect(Voice voice) = 0;
    virtual void PlayMusic(const std::filesystem::path& file, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Empty, with a warning, on a machine without sound.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace platform
