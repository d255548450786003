/*
 * Times a headless frame of 100 labels: each pass sets their texts, steps the application and
 * paints into a recording renderer, while the fonts' layout count tells how much text was laid
 * out.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Painter.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Fonts.h"
#include "engine/text/Text.h"
#include "platform/Services.h"
#include "platform/files/Folders.h"
#include "playtest/RecordingRenderer.h"

namespace {

using namespace engine;

/// A frame in which 100 outlined labels are set and drawn. As many as the argument get a new text, and only those are
/// laid out again.
void TextFrame(benchmark::State& state) {
    platform::TempFolder folder;
    platform::Services services{
        {.dataFolder = folder.Path(), .assetFolder = platform::AssetFolder(), .headless = true}};
    playtest::RecordingRenderer renderer;
    Application app{services};
    Painter painter;
    std::vector<Ref<Text>> labels;
    for (int i = 0; i < 100; ++i) {
        Node& node = Scenes().PersistentRoot().AddChild("Label").SetSize({300, 60});
        labels.emplace_back(node.Add<Text>("Level complete!", TextStyle{.outlineColor = Color::Hex(0)}));
    }
    // One frame is painted before the count is taken, so that its first layouts are not charged to
    // the measured frames.
    painter.Paint(renderer);

    const std::uint64_t before = Fonts::Get().layoutCount;
    int score = 0;
    for (auto _ : state) {
        for (int i = 0; i < std::ssize(labels); ++i) {
            // The score only rises, so a label below the argument gets a text it did not have,
            // while the others are given the one they already hold.
            i < state.range(0) ? labels[i]->SetText(++score) : labels[i]->SetText("Level complete!");
        }
        app.Step(1.f / 60);
        painter.Paint(renderer);
    }
    state.counters["layouts"] = {static_cast<double>(Fonts::Get().layoutCount - before),
                                 benchmark::Counter::kAvgIterations};
}
BENCHMARK(TextFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
