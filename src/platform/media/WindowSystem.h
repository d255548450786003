#pragma once

#include "platform/media/Renderer.h"

struct SDL_Window;

namespace platform {

/// The size in pixels that the window system has given a window, which is not always the one that SDL records: under
/// X with no window manager, a request for full screen is carried out by nobody, yet SDL records the display's size.
/// Where the window system cannot be asked, this is SDL's record.
PixelRect ShownPixels(SDL_Window& window);

}  // namespace platform
