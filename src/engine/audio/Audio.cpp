/*
 * Turns sound names into files through Assets and passes them to the audio device, if there is
 * one.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "platform/media/AudioDevice.h"

namespace engine::audio {
namespace {

platform::AudioDevice* Device() {
    return App().GetAudioDevice();
}

int StartVoice(std::string_view name, float volume, bool loop) {
    // Looked up before the device is checked, so that a missing sound is reported even without
    // one.
    const std::filesystem::path* file = App().GetAssets().SoundFile(name);
    return file && Device() ? Device()->PlayEffect(*file, volume, loop) : 0;
}

}  // namespace

void PlayEffect(std::string_view name, float volume) {
    StartVoice(name, volume, false);
}

void PlayMusic(std::string_view name, bool loop, std::string_view then) {
    const std::filesystem::path* file = App().GetAssets().SoundFile(name);
    const std::filesystem::path* next = then.empty() ? nullptr : App().GetAssets().SoundFile(then);
    // An unknown follower is reported and then treated like none, so the first piece still plays.
    if (file && Device()) Device()->PlayMusic(*file, loop, next ? *next : std::filesystem::path());
}

void StopMusic() {
    if (Device()) Device()->StopMusic();
}

void SetMusicMuted(bool muted) {
    if (Device()) Device()->SetMusicMuted(muted);
}

void Loop::Play(std::string_view name, float volume) {
    Stop();
    voice = StartVoice(name, volume, true);
    playing = true;
}

void Loop::Stop() {
    // Testing the flag first lets an idle Loop be destroyed when no application is running, where
    // App() would throw.
    if (playing && Device()) Device()->StopEffect(voice);
    playing = false;
}

}  // namespace engine::audio
