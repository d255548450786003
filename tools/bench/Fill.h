#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "playtest/Session.h"

namespace bench {

/// Measures where a screen's drawing goes. It paints every frame as the window would while `play` moves the game on
/// for `seconds`, and reports the mean display pixels that a frame blended and wrote, in whole displays, with the
/// pictures of what stands still taken a second and the most batches of a frame; the label gives the fill layer by
/// layer.
void MeasureFill(benchmark::State& state, playtest::Session& session, float seconds,
                 const std::function<void(float seconds)>& play);

}  // namespace bench
