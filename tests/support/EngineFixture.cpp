/*
 * Drives a headless application frame by frame on a simulated clock. Pointer calls turn world
 * positions into pixels, queue an event and step one frame, so its effects can be checked on
 * return.
 */
#include "support/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace support {
namespace {

using Kind = platform::InputEvent::Kind;

void PushPointer(Kind kind, engine::Vec2 world, int pointer) {
    const engine::Vec2 pixel = engine::App().GetScreen().WorldToPixels() * world;
    engine::App().GetInput().Push({.kind = kind, .pointer = pointer, .x = pixel.x, .y = pixel.y});
}

}  // namespace

void EngineFixture::Restart(const std::function<void(engine::Application&)>& install) {
    // The application uses the services, so it has to go before `emplace` destroys the old ones.
    app.reset();
    services.emplace(platform::Services::Options{deviceFolder, platform::AssetFolder(), &clock, true});
    app.emplace(*services);
    app->GetScenes().Register("Test", [this](engine::Node& sceneRoot) { root = sceneRoot; });
    // Runs before the start, so what it registers is there for the first scene.
    if (install) install(*app);
    app->Start("Test");
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(kFrame);
        app->Step(kFrame);
    }
}

void EngineFixture::Run(float seconds) {
    // Rounds, since a quotient just under a whole number would otherwise lose a frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void EngineFixture::Press(engine::Vec2 world, int pointer) {
    PushPointer(Kind::PointerDown, world, pointer);
    Step();
}

void EngineFixture::MoveTo(engine::Vec2 world, int pointer) {
    PushPointer(Kind::PointerMove, world, pointer);
    Step();
}

void EngineFixture::Release(engine::Vec2 world, int pointer) {
    PushPointer(Kind::PointerUp, world, pointer);
    Step();
}

void EngineFixture::Tap(engine::Vec2 world) {
    // Each call steps a frame, so down and up never share one.
    Press(world);
    Release(world);
}

}  // namespace support
