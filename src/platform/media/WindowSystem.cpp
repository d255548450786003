#include "platform/media/WindowSystem.h"

#include <SDL.h>
// Kept apart from the rest of the window, as X's headers define macros with common names.
#include <SDL_syswm.h>

namespace platform {

PixelRect ShownPixels(SDL_Window& window) {
    PixelRect pixels;
    SDL_GetWindowSizeInPixels(&window, &pixels.width, &pixels.height);
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) return pixels;
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const auto& x11 = system.info.x11;
    if (XGetGeometry(x11.display, x11.window, &root, &x, &y, &width, &height, &border, &depth) == 0) return pixels;
    return {.width = static_cast<int>(width), .height = static_cast<int>(height)};
}

}  // namespace platform
