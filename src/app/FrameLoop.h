#pragma once

#include <chrono>

#include "engine/core/Application.h"
#include "engine/render/Painter.h"
#include "platform/media/Window.h"

namespace app {

/// Drives an application from a window and the machine's clock. It sleeps between frames, and all the while that the
/// window is in the background. With `BRINEHALL_PAINT_CHECK=FILE` in the environment, each frame that the painter does
/// not draw whole is checked against drawing it whole, into FILE (`engine::PaintCheck`).
class FrameLoop {
public:
    FrameLoop(platform::Window& window, engine::Application& application);

    /// Returns when the window is closed, the application asks to quit or a quit signal comes (IsQuitSignalled).
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void Rest();
    void Draw();
    void AwaitNextFrame();

    platform::Window& window;
    engine::Application& application;
    engine::Painter painter;
    Clock::time_point lastStep = Clock::now();
    Clock::time_point nextFrame = lastStep;
};

}  // namespace app
