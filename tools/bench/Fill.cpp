#include "Fill.h"

#include <fmt/format.h>

#include <map>

#include "engine/render/Painter.h"

namespace bench {

void MeasureFill(benchmark::State& state, playtest::Session& session, int moments,
                 const std::function<void()>& advance) {
    const platform::Bitmap& shown = session.Draw();
    playtest::SoftwareRenderer renderer(shown.width, shown.height);
    const double display = static_cast<double>(shown.width) * shown.height;
    engine::Painter painter;
    std::map<int, engine::Painter::Fill> layers;
    for (auto _ : state) {
        for (int moment = 0; moment < moments; ++moment) {
            advance();
            painter.Paint(renderer);
            session.Step();
            painter.Paint(renderer);
            for (const engine::Painter::Fill& fill : painter.Fills()) {
                layers[fill.layer].blended += fill.blended;
                layers[fill.layer].written += fill.written;
            }
        }
    }
    const double frames = display * moments * static_cast<double>(state.iterations());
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
    state.SetLabel(label);
}

}  // namespace bench
