/*
 * Shows a warning through SDL, with no parent window, and turns its zero for success into true.
 */
#include "platform/media/MessageBox.h"

#include <SDL.h>

namespace platform {

bool ShowMessageBox(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace platform
