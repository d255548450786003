/*
 * Owns the subsystems of a run and drives them in a fixed order. Start loads the first scene, Step
 * runs one frame, and the destructor takes everything down while App() still works. One
 * Application can exist at a time, reached through the pointer that App() returns.
 */
#include "engine/core/Application.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenScheduler.h"
#include "platform/Services.h"
#include "platform/files/Files.h"
#include "platform/media/AudioDevice.h"

namespace engine {
namespace {

Application* running = nullptr;
/// How often the files that could not be written, as on a full disk, are tried again.
constexpr double kSecondsBetweenWriteTries = 5;

}  // namespace

Application& App() {
    if (!running) throw std::logic_error("no application is running");
    return *running;
}

platform::Services& Platform() {
    return App().GetPlatform();
}

platform::Preferences& Prefs() {
    return Platform().Prefs();
}

Application::Application(platform::Services& services, const ApplicationOptions& options)
    : services(services),
      audio(options.audio),
      screen(options.screenPixels),
      assets(std::make_unique<Assets>(services.AssetFolder())),
      input(std::make_unique<Input>()),
      lifecycle(std::make_unique<Lifecycle>()),
      routines(std::make_unique<RoutineScheduler>()),
      tweens(std::make_unique<TweenScheduler>()),
      scenes(std::make_unique<SceneManager>()) {
    if (running) throw std::logic_error("an application is already running");
    // Set after the members are built, so App() throws if one of their constructors calls it.
    running = this;
    Time::Reset();
    Random::Seed(options.seed);
}

Application::~Application() {
    SetPaused(true);
    lifecycle->AnnounceQuit();
    scenes->DestroyAll();
    CollectDestroyed();
    tweens.reset();
    routines.reset();
    scenes.reset();
    while (!shared.empty()) shared.pop_back();
    services.Flush();
    // Tried once more at quit; what still cannot be written is lost with the run.
    platform::RetryKeptWrites();
    platform::ForgetKeptWrites();
    // Cleared last, since the teardown above may call App(). Members not reset there, such as the
    // assets, are destroyed after this and must not call it.
    running = nullptr;
}

void Application::Start(const std::string& firstScene) {
    beforeFirstScene.Emit();
    scenes->LoadNow(firstScene, LoadMode::Single);
    afterFirstScene.Emit();
}

void Application::Step(float realSeconds) {
    if (paused) return;
    Time::Advance(realSeconds);
    Guarded(this, [this] { services.Poll(); });
    if (Time::RealNow() >= nextWriteTry) {
        nextWriteTry = Time::RealNow() + kSecondsBetweenWriteTries;
        platform::RetryKeptWrites();
    }
    scenes->RunOperations();
    // Repeated after input and after tweens, so that objects made in one phase are started before
    // the next.
    lifecycle->StartPending();
    input->Dispatch();
    lifecycle->StartPending();
    RunFixedSteps();
    lifecycle->Update();
    routines->Resume();
    tweens->Advance();
    lifecycle->StartPending();
    lifecycle->LateUpdate();
    CollectDestroyed();
}

void Application::SetPaused(bool pause) {
    if (paused == pause) return;
    paused = pause;
    if (paused) input->CancelPointers();
    if (audio) audio->SetPaused(paused);
    lifecycle->AnnouncePause(paused);
    // Comes after the announcement, to include what listeners stored in response.
    if (paused) services.Flush();
}

void* Application::FindShared(const std::type_info& type) const {
    for (const auto& [sharedType, object] : shared) {
        if (sharedType == &type) return object.get();
    }
    return nullptr;
}

void Application::RunFixedSteps() {
    // Time short of a whole step stays for the next frame. If the step were 0.02 s, a frame of
    // 0.05 s would run two and keep 0.01 s.
    for (fixedBacklog += Time::Delta(); fixedBacklog >= Time::kFixedStep; fixedBacklog -= Time::kFixedStep) {
        lifecycle->FixedUpdate();
    }
}

void Application::CollectDestroyed() {
    lifecycle->DestroyPending();
    // Sweeps between the two lifecycle calls, while the destroyed objects have not yet been freed.
    routines->Sweep();
    lifecycle->FreeDestroyed();
}

}  // namespace engine
