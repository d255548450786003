#include <benchmark/benchmark.h>

#include <fstream>

#include "Allocations.h"
#include "Fill.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/SceneNames.h"
#include "game/menu/MainMenuController.h"
#include "playtest/Progress.h"
#include "playtest/Sight.h"
#include "playtest/bot/Campaign.h"

namespace {

using namespace game;
using playtest::Session;

/// The menu of a player at the last level of the game.
struct LateMenu {
    LateMenu() {
        session.SetUp([] { playtest::AdvanceSaveTo({14, 40}); });
        playtest::ReachQuietMenu(session);
    }

    Session session{{}};
};

/// From nothing to the map on screen. The target is 200 ms.
void LoadMenu(benchmark::State& state) {
    LateMenu menu;
    for (auto _ : state) {
        Scenes().LoadNow(kMainMenuScene);
        while (!MainMenuController::instance->activeRestaurantCollection) menu.session.Step();
    }
}
BENCHMARK(LoadMenu)->Unit(benchmark::kMillisecond);

/// How often this process has asked the system to read.
double ReadCalls() {
    std::ifstream accounts("/proc/self/io");
    std::string name;
    double count = 0;
    while (accounts >> name >> count && name != "syscr:") continue;
    return count;
}

/// The target is 0.2 ms, reading no file and parsing no JSON. Parsing would show as allocations in every frame.
void MenuFrame(benchmark::State& state) {
    LateMenu menu;
    const double first = ReadCalls();
    const double before = ReadCalls();
    const size_t allocations = bench::AllocationCount();
    for (auto _ : state) App().Step(Session::kFrameSeconds);
    state.counters["allocations"] = {static_cast<double>(bench::AllocationCount() - allocations),
                                     benchmark::Counter::kAvgIterations};
    const double ownReads = before - first;
    state.counters["reads"] = ReadCalls() - before - ownReads;
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

constexpr float kFillSeconds = 6;

/// A player who is about to play 1-12, at the menu.
void MapFill(benchmark::State& state) {
    Session session({});
    session.SetUp([] { playtest::AdvanceSaveTo({1, 12}); });
    playtest::ReachQuietMenu(session);
    bench::MeasureFill(state, session, kFillSeconds, [&](float seconds) { session.Wait(seconds); });
}
BENCHMARK(MapFill)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same player's menu under the daily reward, which opens at a launch.
void MapUnderPopUpFill(benchmark::State& state) {
    Session session({});
    session.SetUp([] { playtest::AdvanceSaveTo({1, 12}); });
    session.WaitUntil([] { return playtest::IsShown("DailyRewardPanel"); }, "the daily reward");
    session.Wait(1);
    bench::MeasureFill(state, session, kFillSeconds, [&](float seconds) { session.Wait(seconds); });
}
BENCHMARK(MapUnderPopUpFill)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
