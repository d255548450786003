#include <benchmark/benchmark.h>

#include "Fill.h"
#include "engine/render/Painter.h"
#include "game/level/customers/CustomerFactory.h"
#include "playtest/LevelEntry.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/Bot.h"

namespace {

using namespace game;
using playtest::Session;

/// The last level of the first restaurant, without end and with every seat taken most of the time.
void EnterBusyLevel(Session& session) {
    LevelData& level = playtest::ChooseLevel(session, {1, 15});
    playtest::AdvanceSaveTo({2, 1});
    playtest::SilenceHints();
    level.limitType.assign(LevelData::kDifficulties, LimitCode::Seconds);
    level.limit.assign(LevelData::kDifficulties, 1'000'000);
    level.conditionType.assign(LevelData::kDifficulties, ConditionCode::None);
    level.customerIntervals.assign(LevelData::kDifficulties, 3);
    playtest::EnterLevel(session);
    playtest::AutoplayFor(session, 30, 1);
}

/// Budget: 0.1 ms.
void LevelFrameUpdate(benchmark::State& state) {
    Session session({});
    EnterBusyLevel(session);
    for (auto _ : state) App().Step(Session::kFrameSeconds);
    state.counters["customers"] = static_cast<double>(CustomerFactory::instance->activeCustomers.size());
}
BENCHMARK(LevelFrameUpdate)->Unit(benchmark::kMillisecond);

/// Budget: 30 batches, in the worst of many moments of play. The time is not of interest.
void LevelFrameBatches(benchmark::State& state) {
    constexpr int kMoments = 60;
    playtest::SoftwareRenderer renderer(1280, 720);
    Session session({});
    EnterBusyLevel(session);
    Painter painter;
    size_t most = 0;
    for (auto _ : state) {
        for (int moment = 0; moment < kMoments; ++moment) {
            playtest::AutoplayFor(session, 0.9f, playtest::Bot::kFullPace);
            painter.Paint(renderer);
            most = std::max(most, painter.BatchCount());
        }
    }
    state.counters["batches"] = static_cast<double>(most);
}
BENCHMARK(LevelFrameBatches)->Iterations(1)->Unit(benchmark::kMillisecond);

/// As long a play as in the count of batches.
void LevelFill(benchmark::State& state) {
    constexpr float kSeconds = 27;
    Session session({});
    EnterBusyLevel(session);
    bench::MeasureFill(state, session, kSeconds,
                       [&](float seconds) { playtest::AutoplayFor(session, seconds, playtest::Bot::kFullPace); });
}
BENCHMARK(LevelFill)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Budget: 150 ms, from a cold start, with the atlases and glyphs of the first frame.
void LevelSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Session> session(std::in_place, playtest::SessionOptions{.width = 160, .height = 90});
        playtest::ChooseLevel(*session, {1, 15});
        state.ResumeTiming();
        playtest::EnterLevel(*session);
        session->Draw();
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelSceneLoad)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Budget: 300 times real time, with the bot playing.
void LevelHeadlessSpeed(benchmark::State& state) {
    constexpr float kSeconds = 10;
    Session session({});
    EnterBusyLevel(session);
    for (auto _ : state) playtest::AutoplayFor(session, kSeconds, playtest::Bot::kFullPace);
    state.counters["times_real_time"] = benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(LevelHeadlessSpeed)->Unit(benchmark::kMillisecond);

}  // namespace
