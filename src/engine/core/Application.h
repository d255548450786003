#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/Signal.h"

namespace platform {
class AudioDevice;
class Preferences;
class Services;
}  // namespace platform

namespace engine {

class Assets;
class Input;
class Lifecycle;
class RoutineScheduler;
class SceneManager;
class TweenScheduler;

struct ApplicationOptions {
    std::uint64_t seed = 1;
    Vec2 screenPixels{1280, 720};
    /// Empty for a run without sound.
    platform::AudioDevice* audio = nullptr;
};

/// One run of the engine. It owns everything that lives, and is driven from outside: whoever holds it supplies the
/// time and the input, and draws it or not. One exists at a time, and another may follow it in the same process.
class Application : public Object {
public:
    explicit Application(platform::Services& services, const ApplicationOptions& options = {});
    /// Quits in good order: announces the pause and the quit, then destroys every scene.
    ~Application() override;

    /// Loads the first scene between the two load hooks.
    void Start(const std::string& firstScene);
    /// One frame: completions, scene changes, input, updates, routines, tweens, late updates, destruction.
    void Step(float realSeconds);

    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    /// Asks whoever drives the application to end it.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
    const Screen& GetScreen() const { return screen; }
    void SetScreenPixels(Vec2 pixels) { screen = Screen(pixels); }

    platform::Services& GetPlatform() const { return services; }
    platform::AudioDevice* GetAudioDevice() const { return audio; }
    Assets& GetAssets() const { return *assets; }
    Input& GetInput() const { return *input; }
    Lifecycle& GetLifecycle() const { return *lifecycle; }
    RoutineScheduler& GetRoutines() const { return *routines; }
    SceneManager& GetScenes() const { return *scenes; }
    TweenScheduler& GetTweens() const { return *tweens; }

    /// The application's one `T`, made at first use and destroyed after the scenes: the place for a cache.
    template <class T>
    T& Shared() {
        if (void* found = FindShared(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        shared.emplace_back(&typeid(T), made);
        return *made;
    }

    Signal<> beforeFirstScene;
    Signal<> afterFirstScene;

private:
    void* FindShared(const std::type_info& type) const;
    void RunFixedSteps();
    void CollectDestroyed();

    platform::Services& services;
    platform::AudioDevice* audio;
    Screen screen;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<Input> input;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenScheduler> tweens;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> shared;
    float fixedBacklog = 0;
    double nextWriteTry = 0;
    int targetFrameRate = 60;
    bool paused = false;
    bool quitRequested = false;
};

/// The running application. Throws when there is none.
Application& App();
platform::Services& Platform();
platform::Preferences& Prefs();

}  // namespace engine
