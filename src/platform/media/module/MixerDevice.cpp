#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>

#include "../AudioDevice.h"

namespace platform {
namespace {

constexpr int kBufferFrames = 1024;

/// Decodes with the mixer library, and hands the sound card's requests to the game's own mix. The mixer plays
/// nothing of its own: the mix hooks in where its music would go, and none of its channels is ever used.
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

    std::vector<std::int16_t> Decode(const std::filesystem::path& file) override {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
        if (!chunk) {
            report((file.string() + ": " + Mix_GetError()).c_str());
            return {};
        }
        std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
        return samples;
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
