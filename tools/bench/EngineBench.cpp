#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Rig.h"
#include "engine/render/Damage.h"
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

/// 400 small squares scattered over two veils across the display, each moving a little every frame: the kept frame
/// draws again 400 scattered parts of the display. Budget: well within a frame at 60 Hz, 16.7 ms, and the kept frame in
/// use.
void EngineFrameScatteredChanges(benchmark::State& state) {
    BareEngine engine;
    for (const float alpha : {1.f, 0.4f})
        engine.root.AddChild("Veil").SetSize({5000, 5000}).Add<Image>(Color{0.1f, 0.3f, 0.5f, alpha});
    std::vector<Node*> squares;
    for (int i = 0; i < 400; ++i) {
        const Vec2 place{Random::Range(-9.f, 9.f), Random::Range(-5.f, 5.f)};
        const Color color{Random::Value(), Random::Value(), Random::Value(), 0.8f};
        squares.push_back(
            &engine.root.AddChild("Square").SetSize({12, 12}).SetPosition(place).Add<Image>(color).GetNode());
    }
    Painter painter;
    const Vec2 pixels = engine.app.GetScreen().Pixels();
    int frame = 0;
    int kept = 0;
    int frames = 0;
    const Action paint = [&] {
        ++frame;
        for (Node* square : squares) square->SetPosition(square->Position() + Vec2{frame % 2 == 0 ? 0.01f : -0.01f, 0});
        painter.Paint(engine.renderer);
        double written = 0;
        for (const Painter::Fill& fill : painter.Fills()) written += fill.written;
        ++frames;
        if (written >= pixels.x * pixels.y) ++kept;
    };
    constexpr int kFramesToSettle = 10;
    MeasureFrames(state, paint, kFramesToSettle);
    state.counters["batches"] = static_cast<double>(painter.BatchCount());
    state.counters["keptShare"] = static_cast<double>(kept) / frames;
}
BENCHMARK(EngineFrameScatteredChanges)->Unit(benchmark::kMillisecond);

/// 400 changes scattered over a 1920 x 1080 display, in a frame where drawing each part of the damage takes three
/// batches, so that merging must bring them down to 40 parts or fewer. Budget: 4 ms, a quarter of a frame at 60 Hz.
void EngineDamageMerge(benchmark::State& state) {
    RandomStream random(3);
    constexpr int kChanges = 400;
    std::vector<platform::PixelRect> changes;
    changes.reserve(kChanges);
    for (int i = 0; i < kChanges; ++i)
        changes.push_back({random.Range(0, 1900), random.Range(0, 1060), random.Range(4, 40), random.Range(4, 40)});
    constexpr size_t kBatchesAPart = 3;
    constexpr size_t kMostBatches = 120;
    Damage damage;
    size_t parts = 0;
    size_t added = 0;
    for (auto _ : state) {
        damage.Clear();
        for (const platform::PixelRect& change : changes) damage.Add(change);
        added = damage.Parts().size();
        damage.Merge([](std::span<const platform::PixelRect> all) { return kBatchesAPart * all.size(); }, kMostBatches);
        parts = damage.Parts().size();
    }
    state.counters["added"] = static_cast<double>(added);
    state.counters["parts"] = static_cast<double>(parts);
}
BENCHMARK(EngineDamageMerge)->Unit(benchmark::kMillisecond);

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
