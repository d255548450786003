#include <benchmark/benchmark.h>

#include "engine/scene/SceneManager.h"
#include "game/frame/SceneNames.h"
#include "game/menu/MainMenuController.h"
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

/// The target is 0.2 ms.
void MenuFrame(benchmark::State& state) {
    LateMenu menu;
    for (auto _ : state) menu.session.Step();
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
