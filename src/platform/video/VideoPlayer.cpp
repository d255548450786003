/*
 * Plays a video on a clock that the caller drives. Advance moves the position on, queues sound up
 * to a short lead beyond it, and then asks the decoder for the picture due at it. The decoder
 * comes from a module loaded at first use, and a player without a sound device still delivers its
 * pictures.
 */
#include "platform/video/VideoPlayer.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/files/Module.h"

namespace platform {
namespace {

// Enough to bridge a slow frame, and little enough that the sound stops soon after the game is paused.
constexpr double kSoundLeadSeconds = 0.25;

// The cast is unchecked, so the module's function must have exactly the signature of
// VideoDecoder::Open.
VideoDecoder::Open* LoadModule() {
    return reinterpret_cast<VideoDecoder::Open*>(
        LoadModuleEntry(ModuleFile("video"), VideoDecoder::kEntryPoint, "Videos cannot be played"));
}

SDL_AudioDeviceID OpenSoundDevice() {
    // 0 is never a valid device in SDL, so it stands for "no sound" throughout the class.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return 0;
    const SDL_AudioSpec format{.freq = VideoDecoder::kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = VideoDecoder::kChannels,
                               .samples = 1024};
    // The last 0 allows no change of format: SDL converts for the hardware, and samples can be
    // queued as decoded.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused.
    if (device) SDL_PauseAudioDevice(device, 0);
    return device;
}

}  // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::Open(const std::filesystem::path& file, bool withSound) {
    // The module is looked up once per run, and a failure is remembered too.
    static VideoDecoder::Open* const open = LoadModule();
    std::unique_ptr<VideoDecoder> decoder(open ? open(file.c_str()) : nullptr);
    if (decoder) return std::unique_ptr<VideoPlayer>(new VideoPlayer(std::move(decoder), withSound));
    Log::Warning("Cannot play the video {}", file.string());
    return nullptr;
}

VideoPlayer::VideoPlayer(std::unique_ptr<VideoDecoder> decoder, bool withSound)
    : decoder(std::move(decoder)), soundDevice(withSound ? OpenSoundDevice() : 0) {}

VideoPlayer::~VideoPlayer() {
    // Shutting down SDL's audio closes its devices, so a player that outlives it must not close
    // its own again.
    if (soundDevice && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(soundDevice);
}

bool VideoPlayer::Advance(double seconds) {
    position += seconds;
    if (soundDevice) {
        // At position 2.0 this asks for the sound up to 2.25; samples handed out earlier do not
        // come again.
        const std::vector<std::int16_t> samples = decoder->ReadSound(position + kSoundLeadSeconds);
        if (!samples.empty()) SDL_QueueAudio(soundDevice, samples.data(), samples.size() * sizeof samples[0]);
    }
    return decoder->ReadPicture(position, frame);
}

}  // namespace platform
