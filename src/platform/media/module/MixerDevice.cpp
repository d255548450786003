#include <SDL.h>
#include <SDL_mixer.h>

#include "VorbisStream.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;

/// Opens the sound card through the mixer library and hands its requests to the game's own mix, and decodes the baked
/// files with the Vorbis decoder. The mixer plays nothing of its own: the mix hooks in where its music would go, and
/// none of its channels or decoders is ever used.
class MixerDevice final : public SoundModule {
public:
    MixerDevice(ReportError* report, Fill* fill, void* mix) : report(report), fill(fill), mix(mix) {
        if (fill) Mix_HookMusic(Hook, this);
    }

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    ~MixerDevice() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<SoundStream> OpenFile(const std::filesystem::path& file) override {
        return VorbisStream::Open(file, report);
    }

private:
    static void Hook(void* self, Uint8* stream, int bytes) {
        const auto& device = *static_cast<MixerDevice*>(self);
        device.fill(device.mix, reinterpret_cast<std::int16_t*>(stream),
                    bytes / static_cast<int>(kChannels * sizeof(std::int16_t)));
    }

    ReportError* report;
    Fill* fill;
    void* mix;
};

}  // namespace

// The mix is made in this format, so the device is asked for exactly it, and converts what the card needs.
extern "C" SoundModule* BrinehallOpenSound(SoundModule::ReportError* report, SoundModule::Fill* fill, void* mix) {
    if (Mix_OpenAudioDevice(SoundModule::kSampleRate, AUDIO_S16SYS, SoundModule::kChannels, kBufferFrames, nullptr,
                            0) != 0) {
        return nullptr;
    }
    return new MixerDevice(report, fill, mix);
}

}  // namespace platform
