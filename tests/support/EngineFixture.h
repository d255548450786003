#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "platform/Services.h"
#include "platform/WallClock.h"
#include "platform/files/Folders.h"
#include "support/ExpectNoErrors.h"

namespace support {

/// A headless application on a fresh data folder, with one empty scene. A logged error fails the test.
class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    EngineFixture() { Restart(); }

    /// Quits, and starts again on the same data folder.
    void Restart(const std::function<void(engine::Application&)>& install = {});
    void Step(int frames = 1);
    /// Steps for this much real time. The wall clock moves along.
    void Run(float seconds);
    void Press(engine::Vec2 world, int pointer = 0);
    void MoveTo(engine::Vec2 world, int pointer = 0);
    void Release(engine::Vec2 world, int pointer = 0);
    void Tap(engine::Vec2 world);

    ExpectNoErrors errors;
    platform::TempFolder dataFolder;
    /// The folder that the next start runs on. Point it elsewhere to play a second device.
    std::filesystem::path deviceFolder = dataFolder.Path();
    platform::SimulatedClock clock;
    std::optional<platform::Services> services;
    std::optional<engine::Application> app;
    engine::Ref<engine::Node> root;
};

}  // namespace support
