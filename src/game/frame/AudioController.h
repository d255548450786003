#pragma once

#include <string>
#include <string_view>

#include "game/Prelude.h"

namespace game {

/// The one place that plays music and effects and makes the device vibrate, as far as the player's three switches
/// allow. Clips go by name ("sfx/coin"). It lasts for the whole run and needs no setting up.
class AudioController {
public:
    static AudioController& Instance() { return App().Shared<AudioController>(); }

    // The switches are kept in the preferences, and are on until switched off.
    static bool Music();
    static void SetMusic(bool on);
    static bool SFX();
    static void SetSFX(bool on);
    static bool Vibration();
    static void SetVibration(bool on);
    /// Reads the switches afresh.
    static void ResetAudio();

    static void PlaySfx(std::string_view clip);
    /// While music is off, the clip is kept for when it is switched on. A clip that does not loop may be followed by
    /// one that does, `then`.
    static void PlayMusic(std::string_view clip, bool isLoop, std::string_view then = {});
    /// Silences the music, which plays on unheard.
    static void PauseMusic();
    static void UnPauseMusic();
    static void Vibrate();

private:
    void StartMusic() const;

    bool isSfxMute = !SFX();
    bool isMusicMute = !Music();
    std::string musicClip;
    bool musicLoops = false;
    std::string musicThen;
};

}  // namespace game
