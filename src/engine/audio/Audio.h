#pragma once

#include <string_view>

// Plays the sounds of assets/audio by name ("sfx/coin", "music/menu"). An empty name plays nothing. Without a sound
// device the names are still checked.
namespace engine::audio {

void PlayEffect(std::string_view name, float volume = 1);
/// Replaces the music that is playing. A piece that plays once may be followed by one that loops, `then`.
void PlayMusic(std::string_view name, bool loop, std::string_view then = {});
void StopMusic();
/// Muted music plays on unheard.
void SetMusicMuted(bool muted);

/// An effect that repeats until it is stopped or this object goes.
class Loop {
public:
    Loop() = default;
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop() { Stop(); }

    void Play(std::string_view name, float volume = 1);
    void Stop();
    bool IsPlaying() const { return playing; }

private:
    int voice = 0;
    bool playing = false;
};

}  // namespace engine::audio
