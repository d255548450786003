#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/WallClock.h"
#include "platform/desktop/CardAdMediation.h"
#include "platform/files/Folders.h"
#include "platform/media/InputEvent.h"
#include "playtest/FramePainter.h"
#include "playtest/SoftwareRenderer.h"
#include "playtest/sound/SoundRecording.h"

namespace engine {
class Painter;
}

namespace playtest {

struct SessionOptions {
    /// Empty for a temporary one.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// Empty for the simulated clock's own start.
    std::string time;
    int width = 1280;
    int height = 720;
    std::string language = "EN";
    /// Where to write what a player hears; empty for no sound.
    std::filesystem::path soundFile;
};

/// The real game, headless and on simulated clocks, with a player's hands on it. The game starts when it is first
/// needed. Whatever goes wrong throws, and so does any error that the game logs.
class Session {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    static constexpr float kPatienceSeconds = 120;
    using AdOutcome = platform::CardAdMediation::Outcome;

    explicit Session(SessionOptions options);

    /// Before the start: runs `change` with the save loaded, then writes the save.
    void SetUp(const engine::Action& change);
    /// Starts the game unless it is running.
    void Start();
    /// Starts the game's lasting controllers with the save loaded, in an empty scene whose root is returned.
    engine::Node& StartEmpty();
    /// Quits in good order. The next use starts the game again.
    void Quit();
    bool IsRunning() const { return app.has_value(); }

    void Step();
    void Wait(float seconds);
    /// Runs after each frame that is stepped, as a window would draw it.
    std::function<void()> afterEachFrame;
    /// Fails, naming `what`, if it does not come about in time.
    void WaitUntil(const std::function<bool()>& holds, std::string_view what, float seconds = kPatienceSeconds);

    /// By a node's name or the end of its path, swiping the list that holds it into view first if need be. Fails when
    /// it is hidden or covered.
    void Tap(std::string_view name);
    void TapAt(engine::Vec2 world);
    void Drag(engine::Vec2 fromWorld, engine::Vec2 toWorld);
    /// Sends an event and steps a frame.
    void Send(platform::InputEvent event);
    void SendPointer(platform::InputEvent::Kind kind, engine::Vec2 world);
    void Back() { Send({.kind = platform::InputEvent::Kind::Back}); }
    void SetPaused(bool paused);

    // These hold across restarts.
    void SetNetwork(bool reachable);
    void SetAds(AdOutcome outcome);
    platform::SimulatedClock& Clock() { return clock; }
    /// From now on, errors that contain `text` are expected.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

    const platform::Bitmap& Draw();
    /// With a painter of the caller's, which can then tell what each graphic drew.
    const platform::Bitmap& Draw(engine::Painter& painter);
    SoftwareRenderer& Renderer() { return renderer; }
    /// From now on, paints every frame as the window does and fails at one that shows other than drawing it whole.
    void CheckPainting();
    /// Fails if the paint check, if on, left out more than a sound run does; else gives its closing line, if on.
    std::optional<std::string> FinishPainting() const;
    /// Gives the game a display of another size, as a window that is resized.
    void Resize(int width, int height);
    const SessionOptions& Options() const { return options; }
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    void CheckErrors();
    /// Empty unless the options name a sound file.
    SoundRecording* Sound() const { return sound.get(); }

private:
    void Open();
    void ScrollIntoView(std::string_view name);
    void ApplyOverrides();
    void AwaitNetwork();

    platform::LogCapture errors;
    platform::TempFolder temporaryFolder;
    SessionOptions options;
    platform::SimulatedClock clock;
    SoftwareRenderer renderer;
    std::unique_ptr<SoundRecording> sound;
    std::optional<FramePainter> framePainter;
    std::optional<platform::Services> services;
    std::optional<engine::Application> app;
    std::vector<std::string> allowedErrors;
    bool networkReachable = true;
    AdOutcome adOutcome = AdOutcome::Card;
    int starts = 0;
};

}  // namespace playtest
