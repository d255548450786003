/*
 * Hangs a painter on the session's frame hook, adds up the blended and written pixels of each
 * layer while the benchmark loop plays, and turns the sums into counters and a label.
 */
#include "Fill.h"

#include <fmt/format.h>

#include <map>

#include "engine/render/Painter.h"
#include "playtest/RecordingRenderer.h"

namespace bench {

void MeasureFill(benchmark::State& state, playtest::Session& session, float seconds,
                 const std::function<void(float seconds)>& play) {
    const platform::Bitmap& shown = session.Draw();
    const double display = static_cast<double>(shown.width) * shown.height;
    playtest::RecordingRenderer renderer;
    engine::Painter painter;
    std::map<int, engine::Painter::Fill> layers;
    int painted = 0;
    size_t batches = 0;
    // The hook refers to the locals above, so it is cleared after the loop, before they go out of
    // scope.
    session.afterEachFrame = [&] {
        painter.Paint(renderer);
        ++painted;
        batches = std::max(batches, painter.BatchCount());
        for (const engine::Painter::Fill& fill : painter.Fills()) {
            layers[fill.layer].blended += fill.blended;
            layers[fill.layer].written += fill.written;
        }
    };
    for (auto _ : state) play(seconds);
    session.afterEachFrame = nullptr;
    // The sums run over all iterations, and so does this divisor: 2,000,000 blended pixels in 4
    // frames of 500,000 give 1.00. If no frame was painted, layers is empty and nothing is
    // divided.
    const double frames = display * painted;
    double blended = 0;
    double written = 0;
    std::string label;
    for (const auto& [layer, fill] : layers) {
        blended += fill.blended / frames;
        written += fill.written / frames;
        label += fmt::format("{}layer {}: {:.2f} + {:.2f}", label.empty() ? "" : ", ", layer, fill.blended / frames,
                             fill.written / frames);
    }
    state.counters["blended"] = blended;
    state.counters["written"] = written;
    state.counters["batches"] = static_cast<double>(batches);
    state.counters["pictures"] = renderer.reads / (seconds * static_cast<double>(state.iterations()));
    state.SetLabel(label);
}

}  // namespace bench
