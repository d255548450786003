#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/InputEvent.h"
#include "platform/media/Renderer.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class SdlRenderer;

/// The desktop window: resizable, in the display's own pixels, with F11 for full screen and Escape as the back key.
/// Its size is always the one that the window system gave it, also when a request for another size goes unanswered.
class Window {
public:
    struct Options {
        std::string title;
        /// Zero picks a size that suits the display.
        int width = 0;
        int height = 0;
        const Bitmap* icon = nullptr;
    };

    /// Throws std::runtime_error when there is no display.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// What the player did since the last call. With `waitMilliseconds`, sleeps that long or until something happens.
    const std::vector<InputEvent>& Poll(int waitMilliseconds = 0);
    /// The window was closed, or the process was asked to end.
    bool IsCloseRequested() const { return closeRequested; }
    /// Minimised, or another window took the focus.
    bool IsInBackground() const { return minimised || focusLost; }
    /// Whether the last Poll found that the picture must be drawn again.
    bool IsExposed() const { return exposed; }
    /// Neither hidden nor minimised. Otherwise SDL leaves out whatever is drawn, so that what is read back from the
    /// display is an older frame, perhaps of another size.
    bool IsShowing() const;
    /// Whether the window system gives the window the size that the picture is drawn for, asking it now: it may have
    /// changed the size before SDL hears of it.
    bool IsSizeShown() const;

    PixelRect Pixels() const;
    Renderer& GetRenderer();
    void Present();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void TakeFocusAtPress();
    void Settle();
    void HandleKey(const SDL_Event& event);
    void AddMouse(InputEvent::Kind kind, int x, int y, float wheel = 0);
    void AddFinger(InputEvent::Kind kind, const SDL_Event& event);

    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<InputEvent> input;
    bool closeRequested = false;
    bool minimised = false;
    bool focusLost = false;
    bool exposed = false;
    /// While SDL's record of the size differs from the window system's, when to stop waiting for them to agree, in
    /// SDL's milliseconds; 0 when they are not in doubt.
    std::uint64_t settleBy = 0;
};

}  // namespace platform
