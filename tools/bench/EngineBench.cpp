#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Rig.h"
#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "platform/Services.h"
#include "platform/files/Folders.h"
#include "playtest/RecordingRenderer.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 60;

struct BareEngine {
    platform::TempFolder folder;
    platform::Services services{
        {.dataFolder = folder.Path(), .assetFolder = platform::AssetFolder(), .headless = true}};
    playtest::RecordingRenderer renderer;
    Application app{services};
    Node& root = Scenes().PersistentRoot();
};

class Spinner : public Component {
public:
    Routine Drift() {
        for (;;) {
            GetNode().SetPosition(GetNode().Position() + Vec2{0.001, 0});
            co_await NextFrame();
        }
    }

private:
    void Update() override { GetNode().SetRotation(GetNode().Rotation() + Time::Delta()); }
};

/// Runs `frame` `warmUp` times, to set up what later frames reuse, then measures it and counts what it allocates.
void MeasureFrames(benchmark::State& state, const Action& frame, int warmUp = 1) {
    for (int i = 0; i < warmUp; ++i) frame();
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = bench::AllocationCount();
        frame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

/// 2,000 nodes that update, 200 routines and 200 tweens. Budget: 0.3 ms, and no allocation.
void EngineFrameUpdate(benchmark::State& state) {
    BareEngine engine;
    for (int i = 0; i < 2000; ++i) {
        Node& node = engine.root.AddChild("Node");
        auto& spinner = node.Add<Spinner>();
        if (i % 10 == 0) spinner.StartRoutine(spinner.Drift());
        if (i % 10 == 1) Animate(node).ScaleTo(node, 2, 1).ScaleTo(node, 1, 1).Loop();
    }
    MeasureFrames(state, [&] { engine.app.Step(kFrame); });
}
BENCHMARK(EngineFrameUpdate)->Unit(benchmark::kMillisecond);

/// 500 sprites of one atlas, once the painter has its picture of them. Budget: one batch, and no allocation.
void EngineFramePaint(benchmark::State& state) {
    BareEngine engine;
    for (int i = 0; i < 500; ++i) {
        const Vec3 place{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f), Random::Range(0.f, 9.f)};
        engine.root.AddChild("Sprite").SetPosition(place).Add<Image>(i % 2 == 0 ? "icons/gold" : "icons/ruby");
    }
    Painter painter;
    constexpr int kFramesToSettle = 60;
    MeasureFrames(
        state, [&] { painter.Paint(engine.renderer); }, kFramesToSettle);
    state.counters["batches"] = static_cast<double>(painter.BatchCount());
}
BENCHMARK(EngineFramePaint)->Unit(benchmark::kMillisecond);

/// Twelve walking customers and a stream of 200 particles, stepped and painted. Budget: no allocation.
void EngineFrameAnimation(benchmark::State& state) {
    BareEngine engine;
    for (int id = 100; id < 112; ++id)
        engine.root.AddChild("Customer").Add<Rig>("customer", std::to_string(id)).Loop("move");
    auto& steam = engine.root.AddChild("Steam").Add<ParticleEmitter>(
        ParticleStyle{.sprites = {"ui/steam"}, .rate = 200, .speed = {50, 200}});
    Painter painter;
    const Action frame = [&] {
        engine.app.Step(kFrame);
        painter.Paint(engine.renderer);
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
    MeasureFrames(state, frame);
    state.counters["particles"] = static_cast<double>(steam.Count());
}
BENCHMARK(EngineFrameAnimation)->Unit(benchmark::kMillisecond);

}  // namespace
