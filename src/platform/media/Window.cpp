#include "platform/media/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/media/SdlRenderer.h"
#include "platform/media/WindowSystem.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr SDL_Point kLeastSize{640, 360};
constexpr SDL_Point kUsualSize{1280, 720};
// How long a window manager may take to carry out a change of size.
constexpr std::uint64_t kSettleMilliseconds = 500;

/// 16:9, and about four fifths of a display that has room for more than the usual size.
SDL_Point SuitableSize() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kUsualSize;
    const int fitting = std::min(display.w, display.h * 16 / 9);
    const int width = std::max(fitting * 4 / 5, std::min(fitting, kUsualSize.x));
    return {width, width * 9 / 16};
}

void SetIcon(SDL_Window* window, const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
bool IsRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const Options& options) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !IsRealDisplay())
        throw std::runtime_error("There is no display to open a window on.");

    const SDL_Point size = options.width > 0 ? SDL_Point{options.width, options.height} : SuitableSize();
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
    renderer = std::make_unique<SdlRenderer>(*window);
    SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
    if (options.icon) SetIcon(window, *options.icon);
    SDL_ShowWindow(window);
}

Window::~Window() {
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const std::vector<InputEvent>& Window::Poll(int waitMilliseconds) {
    input.clear();
    exposed = false;
    if (waitMilliseconds > 0) SDL_WaitEventTimeout(nullptr, waitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Settle();
    return input;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_TEXTINPUT: input.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_MOUSEMOTION: AddMouse(Kind::PointerMove, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (event.button.state == SDL_PRESSED) TakeFocusAtPress();
            AddMouse(event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                     event.button.y);
            break;
        case SDL_MOUSEWHEEL: {
            SDL_Point mouse;
            SDL_GetMouseState(&mouse.x, &mouse.y);
            AddMouse(Kind::Wheel, mouse.x, mouse.y, event.wheel.preciseY - event.wheel.preciseX);
            break;
        }
        case SDL_FINGERDOWN:
            TakeFocusAtPress();
            AddFinger(Kind::PointerDown, event);
            break;
        case SDL_FINGERMOTION: AddFinger(Kind::PointerMove, event); break;
        case SDL_FINGERUP: AddFinger(Kind::PointerUp, event); break;
        default: break;
    }
}

void Window::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: minimised = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimised = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focusLost = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost = minimised = false; break;
        case SDL_WINDOWEVENT_EXPOSED: exposed = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            exposed = true;
            settleBy = SDL_GetTicks64() + kSettleMilliseconds;
            break;
        default: return;
    }
    // The screen stays awake for as long as the game is in front.
    IsInBackground() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

// A press on the window means that the player is at it, even where no focus came with its showing, as under X with no
// window manager to give it: the game goes on at once, the press counts, and the keys follow.
void Window::TakeFocusAtPress() {
    if (!IsInBackground()) return;
    focusLost = minimised = false;
    SDL_SetWindowInputFocus(window);
    SDL_DisableScreenSaver();
}

// SDL records a new size as soon as it is asked for, and the drawing and the layout follow that record. When the
// window system has not carried the request out in time, as under X with no window manager to make a window full
// screen, the record goes back to the size that the window really has.
void Window::Settle() {
    if (settleBy == 0) return;
    PixelRect recorded;
    SDL_GetWindowSizeInPixels(window, &recorded.width, &recorded.height);
    const PixelRect shown = ShownPixels(*window);
    if (shown == recorded) {
        settleBy = 0;
    } else if (SDL_GetTicks64() >= settleBy) {
        settleBy = 0;
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
        // Only X is asked, and there a point is a pixel.
        SDL_SetWindowSize(window, shown.width, shown.height);
        exposed = true;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (event.type == SDL_KEYUP) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.push_back({.kind = Kind::Back});
    } else if (key == SDLK_BACKSPACE) {
        input.push_back({.kind = Kind::Backspace});
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        input.push_back({.kind = Kind::Enter});
    } else if (key == SDLK_F11 && !event.key.repeat) {
        const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
        SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// The mouse moves in the window's points, of which a high-density display has several pixels each.
void Window::AddMouse(Kind kind, int x, int y, float wheel) {
    int points = 1;
    SDL_GetWindowSize(window, &points, nullptr);
    const float density = static_cast<float>(Pixels().width) / static_cast<float>(points);
    input.push_back(
        {.kind = kind, .x = static_cast<float>(x) * density, .y = static_cast<float>(y) * density, .wheel = wheel});
}

void Window::AddFinger(Kind kind, const SDL_Event& event) {
    constexpr SDL_FingerID kIdMask = 0xffffff;
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    const PixelRect pixels = Pixels();
    input.push_back({.kind = kind,
                     .pointer = static_cast<int>(event.tfinger.fingerId & kIdMask) + 1,
                     .x = event.tfinger.x * static_cast<float>(pixels.width),
                     .y = event.tfinger.y * static_cast<float>(pixels.height)});
}

bool Window::IsShowing() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool Window::IsSizeShown() const {
    PixelRect recorded;
    SDL_GetWindowSizeInPixels(window, &recorded.width, &recorded.height);
    return ShownPixels(*window) == recorded;
}

PixelRect Window::Pixels() const {
    return renderer->Pixels();
}

Renderer& Window::GetRenderer() {
    return *renderer;
}

void Window::Present() {
    renderer->Present();
}

}  // namespace platform
