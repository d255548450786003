#include "app/FrameLoop.h"

#include <cstdlib>
#include <thread>

#include "app/QuitSignal.h"
#include "engine/input/Input.h"

namespace app {
namespace {

// After a stall the game slows down rather than jumping ahead and burning the food.
constexpr float kLongestStep = 0.1f;
constexpr int kRestMilliseconds = 500;

constexpr const char* kPaintCheckVariable = "BRINEHALL_PAINT_CHECK";

}  // namespace

FrameLoop::FrameLoop(platform::Window& window, engine::Application& application)
    : window(window), application(application) {
    painter.AskSizeShown([this] { return this->window.IsSizeShown(); });
    if (const char* file = std::getenv(kPaintCheckVariable); file && *file) painter.CheckInto(file);
}

void FrameLoop::Run() {
    while (!window.IsCloseRequested() && !application.IsQuitRequested() && !IsQuitSignalled()) {
        for (const platform::InputEvent& event : window.Poll(application.IsPaused() ? kRestMilliseconds : 0)) {
            if (!window.IsInBackground()) application.GetInput().Push(event);
        }
        const platform::PixelRect pixels = window.Pixels();
        application.SetScreenPixels({pixels.width, pixels.height});
        if (application.IsPaused()) lastStep = nextFrame = Clock::now();
        application.SetPaused(window.IsInBackground());
        application.IsPaused() ? Rest() : RunFrame();
    }
}

void FrameLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> step = now - std::exchange(lastStep, now);
    application.Step(std::min(step.count(), kLongestStep));
    Draw();
    AwaitNextFrame();
}

void FrameLoop::Rest() {
    if (window.IsExposed()) Draw();
}

// A window that does not show is not drawn, even where a change of its size asks for that: the painter would take its
// pictures from what the display held before.
void FrameLoop::Draw() {
    if (!window.IsShowing()) return;
    painter.Paint(window.GetRenderer());
    window.Present();
}

// A display that paces the frames itself leaves nothing to wait for here.
void FrameLoop::AwaitNextFrame() {
    const auto frame = Clock::duration(std::chrono::seconds(1)) / std::max(application.TargetFrameRate(), 1);
    nextFrame = std::max(nextFrame + frame, Clock::now() - frame);
    std::this_thread::sleep_until(nextFrame);
}

}  // namespace app
