#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <functional>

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

using Clock = std::chrono::steady_clock;

/// What a frame costs the painter, beside the same frame drawn whole and a frame of one opaque picture.
struct FrameCost {
    Clock::duration painted{};
    Clock::duration whole{};
    int frames = 0;
    int wholeFrames = 0;
    int kept = 0;
};

double Milliseconds(Clock::duration total, int frames) {
    return std::chrono::duration<double, std::milli>(total).count() / std::max(frames, 1);
}

/// The least that painting a frame can cost: the same painter and renderer showing one opaque picture over the
/// display, each frame, in milliseconds.
double OpaquePictureMilliseconds() {
    BareEngine engine;
    engine.root.AddChild("Picture").SetSize({5000, 5000}).Add<Image>(Color{0.1f, 0.3f, 0.5f});
    Painter painter;
    constexpr int kFrames = 2000;
    for (int frame = 0; frame < kFrames / 10; ++frame) painter.Paint(engine.renderer);
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) painter.Paint(engine.renderer);
    return Milliseconds(Clock::now() - start, kFrames);
}

/// Paints a scene whose graphics `move` before each frame, and measures what the painter's frame costs, in turns with
/// the same frame drawn whole: by a painter of its own that sees two specks more, which swap places each frame, so
/// that no frame is calm and the specks join no picture. The turns are runs of frames, each after a few frames to
/// settle, so that showing and hiding the specks costs neither. Both, and the painter's frame beside the frame drawn
/// whole, are given as so many times a frame of one opaque picture (`overBare`, `wholeOverBare`, `overWhole`), and the
/// share of the painter's frames shown from the kept frame as `keptShare`.
void MeasureAgainstWhole(benchmark::State& state, const std::function<void(Node& root)>& build,
                         const std::function<void(int frame)>& move) {
    FrameCost cost;
    {
        BareEngine engine;
        // First in the tree, so that the stage finds them about in order, as it finds the rest.
        std::array<Node*, 2> specks{};
        for (Node*& speck : specks) {
            speck = &engine.root.AddChild("Speck").SetSize({1, 1}).Add<Image>(Color{1, 1, 1, 0.5f}).GetNode();
            speck->SetActive(false);
        }
        engine.root.AddChild("Veil").SetSize({5000, 5000}).Add<Image>(Color{0.1f, 0.3f, 0.5f});
        build(engine.root);
        Painter painter;
        Painter whole;
        const Vec2 pixels = engine.app.GetScreen().Pixels();
        int frame = 0;
        const auto paint = [&](Painter& which) {
            move(++frame);
            if (&which == &whole) {
                for (size_t i = 0; i < specks.size(); ++i) {
                    const auto turn = static_cast<float>((frame + static_cast<int>(i)) % 2);
                    specks[i]->SetPosition(Vec3{turn, 0, 10 + turn});
                }
            }
            const Clock::time_point start = Clock::now();
            which.Paint(engine.renderer);
            return Clock::now() - start;
        };
        constexpr int kFramesToSettle = 10;
        constexpr int kTurn = 16;
        const auto wholeTurn = [&] {
            for (Node* speck : specks) speck->SetActive(true);
            for (int i = 0; i < kFramesToSettle; ++i) paint(whole);
            for (int i = 0; i < kTurn; ++i) cost.whole += paint(whole);
            for (Node* speck : specks) speck->SetActive(false);
            for (int i = 0; i < kFramesToSettle; ++i) paint(painter);
        };
        for (int i = 0; i < kFramesToSettle; ++i) paint(painter);
        for (auto _ : state) {
            cost.painted += paint(painter);
            double written = 0;
            for (const Painter::Fill& fill : painter.Fills()) written += fill.written;
            // The kept frame is shown over the whole display, written.
            if (written >= pixels.x * pixels.y) ++cost.kept;
            if (++cost.frames % kTurn == 0) wholeTurn();
        }
        if (cost.frames % kTurn != 0 || cost.frames == 0) wholeTurn();
        cost.wholeFrames = (cost.frames + kTurn - 1) / kTurn * kTurn;
        state.counters["batches"] = static_cast<double>(painter.BatchCount());
    }
    const double bare = OpaquePictureMilliseconds();
    const double painted = Milliseconds(cost.painted, cost.frames);
    const double whole = Milliseconds(cost.whole, cost.wholeFrames);
    state.counters["paintedMs"] = painted;
    state.counters["wholeMs"] = whole;
    state.counters["overBare"] = painted / bare;
    state.counters["wholeOverBare"] = whole / bare;
    state.counters["overWhole"] = painted / whole;
    state.counters["keptShare"] = static_cast<double>(cost.kept) / std::max(cost.frames, 1);
}

/// 2,000 small squares scattered over the display, each moving a little every frame: more changes than the kept
/// frame can draw in the batches of a frame. Budget: the painter's frame no dearer than the same frame drawn whole
/// (`overWhole` at most 1), and within 4 ms on an idle machine.
void EngineDamageScatteredSquares(benchmark::State& state) {
    std::vector<Node*> squares;
    MeasureAgainstWhole(
        state,
        [&](Node& root) {
            RandomStream random(5);
            for (int i = 0; i < 2000; ++i) {
                const Vec2 place{random.Range(-9.f, 9.f), random.Range(-5.f, 5.f)};
                const Color color{random.Value(), random.Value(), random.Value(), 0.8f};
                squares.push_back(
                    &root.AddChild("Square").SetSize({12, 12}).SetPosition(place).Add<Image>(color).GetNode());
            }
        },
        [&](int frame) {
            for (Node* square : squares)
                square->SetPosition(square->Position() + Vec2{frame % 2 == 0 ? 0.01f : -0.01f, 0});
        });
}
BENCHMARK(EngineDamageScatteredSquares)->Unit(benchmark::kMillisecond);

/// 160 thin bars across the display and 160 down it, each moving a little every frame, so that each change crosses
/// 160 others. Budget: the painter's frame no dearer than the same frame drawn whole (`overWhole` at most 1), and
/// within 4 ms on an idle machine.
void EngineDamageCrossingBars(benchmark::State& state) {
    constexpr int kBars = 160;
    std::vector<Node*> across;
    std::vector<Node*> down;
    MeasureAgainstWhole(
        state,
        [&](Node& root) {
            for (int i = 0; i < kBars; ++i) {
                const float share = (static_cast<float>(i) + 0.5f) / kBars;
                across.push_back(&root.AddChild("Across")
                                      .SetSize({3000, 2})
                                      .SetPosition(Vec2{0, -5.4f + 10.8f * share})
                                      .Add<Image>(Color{0.9f, 0.6f, 0.2f, 0.7f})
                                      .GetNode());
                down.push_back(&root.AddChild("Down")
                                    .SetSize({2, 2000})
                                    .SetPosition(Vec2{-9.6f + 19.2f * share, 0})
                                    .Add<Image>(Color{0.2f, 0.8f, 0.4f, 0.7f})
                                    .GetNode());
            }
        },
        [&](int frame) {
            const float step = frame % 2 == 0 ? 0.01f : -0.01f;
            for (Node* bar : across) bar->SetPosition(bar->Position() + Vec2{0, step});
            for (Node* bar : down) bar->SetPosition(bar->Position() + Vec2{step, 0});
        });
}
BENCHMARK(EngineDamageCrossingBars)->Unit(benchmark::kMillisecond);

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
