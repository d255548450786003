/*
 * Drives the game inside the process, one simulated frame at a time, and turns gestures into input
 * events. Taps, drags and waits all end in Step, which moves the clock, steps the application,
 * lets the network finish and then checks the error log. Input, waiting and drawing call Start
 * first, which returns at once if the game is running. Open builds the services and the
 * application on them, and Quit takes both down, while options, clock and overrides stay in the
 * session for the next start.
 */
#include "playtest/Session.h"

#include <thread>

#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/text/Localization.h"
#include "game/data/DataController.h"
#include "game/frame/Boot.h"
#include "game/frame/SceneNames.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Reachability.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace engine;
using Kind = platform::InputEvent::Kind;

// The renderer takes its size from the member, as the parameter has been moved from by then; this
// relies on options being declared before renderer.
Session::Session(SessionOptions sessionOptions)
    : options(std::move(sessionOptions)), renderer(options.width, options.height) {
    // Written back into the options, so that every later start uses the same folder and finds the
    // save of the run before.
    if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.Path();
    if (!options.time.empty() && !clock.Set(options.time)) Fail("\"{}\" is not a date and time", options.time);
    if (!Localization::FindLanguage(options.language)) Fail("there is no language \"{}\"", options.language);
    if (!options.soundFile.empty()) sound = std::make_unique<SoundRecording>(options.soundFile);
}

void Session::Open() {
    services.emplace(platform::Services::Options{options.dataFolder, platform::AssetFolder(), &clock, true});
    ApplyOverrides();
    platform::AudioDevice* audio = sound ? &sound->OpenDevice() : nullptr;
    // Each start adds one to the seed: with seed 1 the first run gets 1 and the next gets 2, so
    // runs differ but can be repeated.
    app.emplace(*services, ApplicationOptions{options.seed + starts++, {options.width, options.height}, audio});
    // A language already kept in the preferences wins over the option, so a choice made in an
    // earlier run survives a restart.
    if (!Prefs().HasKey(Localization::kPreference)) Localization::SetLanguage(options.language);
    game::Install(*app);
}

void Session::Start() {
    if (IsRunning()) return;
    Open();
    app->Start(game::kFirstScene);
    CheckErrors();
}

Node& Session::StartEmpty() {
    if (IsRunning()) Fail("the game is already running");
    Open();
    Scenes().Register("Empty", [](Node&) {});
    app->Start("Empty");
    // Step calls Start, which does nothing here because Open has already filled app; the game's
    // first scene is therefore not loaded.
    Step();
    auto& data = game::DataController::Instance();
    data.LoadLocalData();
    data.PrepareDependants();
    data.currentChapter = 1;
    return *Scenes().ActiveScene();
}

// Uses up a whole start of its own, so with seed 1 the game that follows one set-up runs with seed
// 2. As it quits at the end, it can be called several times before the real start.
void Session::SetUp(const Action& change) {
    if (IsRunning()) Fail("this sets the game up, so it must come before the game starts");
    StartEmpty();
    change();
    game::DataController::Instance().SaveData(false);
    Quit();
}

void Session::Quit() {
    // The application was built on the services, so it must go before them. Errors are checked
    // last, to catch those logged while quitting.
    app.reset();
    services.reset();
    CheckErrors();
}

void Session::Step() {
    Start();
    clock.Advance(kFrameSeconds);
    app->Step(kFrameSeconds);
    if (sound) sound->Advance(kFrameSeconds);
    // Simulated time stands still while replies come in, so slow replies cost no frames. A paused
    // game is not held up for them.
    if (!app->IsPaused()) AwaitNetwork();
    if (afterEachFrame) afterEachFrame();
    if (framePainter) framePainter->Paint();
    CheckErrors();
}

void Session::AwaitNetwork() {
    while (services->Http().IsBusy()) {
        services->Http().Poll();
        if (services->Http().IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Session::Wait(float seconds) {
    Start();
    // Rounds to whole frames: 0.5 s gives 30, and 0.005 s gives none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Session::WaitUntil(const std::function<bool()>& holds, std::string_view what, float seconds) {
    Start();
    // The condition is tested before the first frame and once more after the last. One that
    // already holds costs no frame, and a limit of 1 s allows 60 frames and 61 tests.
    for (long frames = std::lround(seconds / kFrameSeconds); !holds(); --frames) {
        if (frames <= 0) Fail("waited {} s in vain for {}; the screen is {}", seconds, what, DescribeScreen());
        Step();
    }
}

void Session::Tap(std::string_view name) {
    Start();
    if (!TapPoint(name)) ScrollIntoView(name);
    if (const auto point = TapPoint(name)) return TapAt(*point);
    Fail("\"{}\" is {}; the screen is {}", name, IsShown(name) ? "covered or takes no taps" : "not shown",
         DescribeScreen());
}

void Session::ScrollIntoView(std::string_view name) {
    // As a player would: swipe the list that holds it, one way until an end and then back, until it can be tapped.
    constexpr int kSwipes = 12;
    // Each swipe covers 40% of the view about its centre, from 0.3 to 0.7 of its length, so it
    // begins and ends inside the list.
    constexpr float kSwipeShare = 0.4f;
    constexpr float kSettleSeconds = 5;
    float direction = 1;
    for (int swipe = 0; swipe < kSwipes && !TapPoint(name); ++swipe) {
        ScrollView* list = ListHolding(name);
        if (!list || list->Range() <= 0) return;
        const Rect view = list->GetNode().WorldRect();
        const bool isVertical = list->Content().Size().y > list->GetNode().Size().y;
        const Vec2 reach = (isVertical ? Vec2{0, view.Size().y} : Vec2{view.Size().x, 0}) * kSwipeShare * direction;
        const float before = list->Offset();
        Drag(view.Centre() - reach / 2, view.Centre() + reach / 2);
        // The list is looked up anew each time, as the node may vanish while frames pass.
        WaitUntil([&name] { return !ListHolding(name) || !ListHolding(name)->IsMoving(); }, "a list to settle",
                  kSettleSeconds);
        const ScrollView* after = ListHolding(name);
        // The old pointer is used only if the lookup still gives it. An offset that changed by
        // less than 1 means the end was reached, so the next swipe goes the other way.
        if (after == list && std::abs(list->Offset() - before) < 1) direction = -direction;
    }
}

void Session::TapAt(Vec2 world) {
    SendPointer(Kind::PointerDown, world);
    SendPointer(Kind::PointerUp, world);
}

void Session::Drag(Vec2 fromWorld, Vec2 toWorld) {
    // With the press and the release this takes 17 frames, a little under 0.3 s. The last move
    // lands on the end point, where the release follows.
    constexpr int kMoves = 15;
    SendPointer(Kind::PointerDown, fromWorld);
    for (int i = 1; i <= kMoves; ++i)
        SendPointer(Kind::PointerMove, Lerp(fromWorld, toWorld, static_cast<float>(i) / kMoves));
    SendPointer(Kind::PointerUp, toWorld);
}

void Session::SendPointer(Kind kind, Vec2 world) {
    // Needed before Send's own Start, because the conversion to pixels already reads the
    // application's screen.
    Start();
    const Vec2 pixel = app->GetScreen().WorldToPixels() * world;
    Send({.kind = kind, .x = pixel.x, .y = pixel.y});
}

void Session::Send(platform::InputEvent event) {
    Start();
    app->GetInput().Push(std::move(event));
    Step();
}

void Session::SetPaused(bool paused) {
    Start();
    app->SetPaused(paused);
    CheckErrors();
}

void Session::SetNetwork(bool reachable) {
    // Kept in the session as well, since there are no services before a start; Open applies it to
    // the new ones.
    networkReachable = reachable;
    if (services) ApplyOverrides();
}

void Session::SetAds(AdOutcome outcome) {
    adOutcome = outcome;
    if (services) ApplyOverrides();
}

void Session::ApplyOverrides() {
    services->Network().Override(networkReachable);
    services->AdCards().ForceOutcome(adOutcome);
}

const platform::Bitmap& Session::Draw() {
    Painter painter;
    return Draw(painter);
}

const platform::Bitmap& Session::Draw(Painter& painter) {
    Start();
    painter.Paint(renderer);
    CheckErrors();
    return renderer.Picture();
}

void Session::CheckPainting() {
    if (!framePainter) framePainter.emplace(options.width, options.height);
}

std::optional<std::string> Session::FinishPainting() const {
    if (!framePainter) return std::nullopt;
    return framePainter->Finish();
}

void Session::Resize(int width, int height) {
    // The options change too, so that a later start opens at the new size.
    options.width = width;
    options.height = height;
    renderer.Resize(width, height);
    if (framePainter) framePainter->Resize(width, height);
    if (app) app->SetScreenPixels({static_cast<float>(width), static_cast<float>(height)});
}

void Session::CheckErrors() {
    for (const std::string& error : errors.Take()) {
        // An error is excused if any allowed text occurs anywhere in it; the first one without an
        // excuse fails the session.
        const auto excuses = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowedErrors, excuses)) Fail("the game logged an error: {}", error);
    }
}

}  // namespace playtest
