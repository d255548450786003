/*
 * Keeps the switches for music, effects and vibration in preferences and plays sound through the
 * engine. Music and effects are tested against mute flags on the shared instance, which ResetAudio
 * loads from the preferences, while vibration reads its preference each time. The last music asked
 * for is remembered, so switching music on can start it.
 */
#include "game/frame/AudioController.h"

#include "engine/audio/Audio.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"

namespace game {
namespace {

constexpr const char* kMusicKey = "music_audio";
constexpr const char* kSfxKey = "sfx_audio";
constexpr const char* kVibrationKey = "vibration";

bool IsOn(const char* key) {
    // A missing preference reads as 1, so each switch starts on.
    return Prefs().GetInt(key, 1) == 1;
}

void Switch(const char* key, bool on) {
    Prefs().SetInt(key, on ? 1 : 0);
}

}  // namespace

bool AudioController::Music() {
    return IsOn(kMusicKey);
}

void AudioController::SetMusic(bool on) {
    Switch(kMusicKey, on);
    Instance().isMusicMute = !on;
    on ? Instance().StartMusic() : audio::StopMusic();
}

bool AudioController::SFX() {
    return IsOn(kSfxKey);
}

void AudioController::SetSFX(bool on) {
    Switch(kSfxKey, on);
    Instance().isSfxMute = !on;
}

bool AudioController::Vibration() {
    return IsOn(kVibrationKey);
}

void AudioController::SetVibration(bool on) {
    Switch(kVibrationKey, on);
}

void AudioController::ResetAudio() {
    Instance().isMusicMute = !Music();
    Instance().isSfxMute = !SFX();
}

void AudioController::PlaySfx(std::string_view clip) {
    if (!Instance().isSfxMute) audio::PlayEffect(clip);
}

void AudioController::PlayMusic(std::string_view clip, bool isLoop, std::string_view then) {
    AudioController& self = Instance();
    // Stored even while muted, so that SetMusic can start this clip later.
    self.musicClip = clip;
    self.musicLoops = isLoop;
    self.musicThen = then;
    if (!self.isMusicMute) self.StartMusic();
}

void AudioController::PauseMusic() {
    // Mutes the engine only; the player's preference and the mute flag stay as they are.
    audio::SetMusicMuted(true);
}

void AudioController::UnPauseMusic() {
    audio::SetMusicMuted(false);
}

void AudioController::Vibrate() {
    if (Vibration()) Platform().Device().Vibrate();
}

void AudioController::StartMusic() const {
    audio::PlayMusic(musicClip, musicLoops, musicThen);
}

}  // namespace game
