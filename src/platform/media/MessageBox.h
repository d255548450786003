#pragma once

#include <string>

namespace platform {

/// Shows a window with a warning and an OK button, and returns once the player has closed it. Where no display can be
/// reached it returns at once, having shown nothing, and says whether it showed the window.
bool ShowMessageBox(const std::string& title, const std::string& text);

}  // namespace platform
