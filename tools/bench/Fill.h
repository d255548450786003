#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "playtest/Session.h"

namespace bench {

/// Measures where a screen's drawing goes. At each of `moments` moments, after `advance` has moved the game on, it
/// paints two frames as the window would and counts the second, so that what stands still has its picture. It reports
/// the mean display pixels a frame blended and wrote, in whole displays, and the label gives them layer by layer.
void MeasureFill(benchmark::State& state, playtest::Session& session, int moments,
                 const std::function<void()>& advance);

}  // namespace bench
