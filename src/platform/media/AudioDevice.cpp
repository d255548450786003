#include "platform/media/AudioDevice.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/files/Module.h"

namespace platform {
namespace {

constexpr const char* kWithout = "Playing without sound";

void ReportError(const char* message) {
    Log::Error("{}", message);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    auto* const open =
        reinterpret_cast<AudioDevice::Open*>(LoadModuleEntry(ModuleFile("sound"), AudioDevice::kEntryPoint, kWithout));
    if (!open) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (AudioDevice* device = open(ReportError)) return std::unique_ptr<AudioDevice>(device);
    }
    Log::Warning("{}: {}", kWithout, SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace platform
