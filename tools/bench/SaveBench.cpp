#include <benchmark/benchmark.h>

#include "engine/scene/SceneManager.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/data/SaveFile.h"
#include "game/frame/Boot.h"
#include "platform/Services.h"
#include "platform/files/Folders.h"

namespace {

using namespace game;

/// The game's long-lived controllers, before the save is loaded.
struct Unloaded {
    explicit Unloaded(const platform::TempFolder& folder)
        : services({.dataFolder = folder.Path(), .assetFolder = platform::AssetFolder(), .headless = true}) {
        Install(app);
        Scenes().Register("Empty", [](Node&) {});
        app.Start("Empty");
        app.Step(0);
    }

    platform::Services services;
    Application app{services};
};

/// Leaves the save of a finished game in the folder, and returns it.
GameData FinishGame(const platform::TempFolder& folder) {
    const Unloaded game(folder);
    DataController& data = DataController::Instance();
    data.LoadLocalData();
    data.PrepareDependants();
    for (LevelState& level : data.gameData.levelStates) level.SetLevel(kTopState);
    data.SaveData(false);
    return data.gameData;
}

/// The target is 1 ms.
void EncodeFullSave(benchmark::State& state) {
    const GameData save = FinishGame({});
    for (auto _ : state) benchmark::DoNotOptimize(EncodeSave(save));
    state.counters["bytes"] = static_cast<double>(EncodeSave(save).size());
}
BENCHMARK(EncodeFullSave)->Unit(benchmark::kMillisecond);

/// All that the login screen does in a fresh run, short of the scene change: tables, saves, migration and keys. The
/// target is 100 ms.
void LoadChain(benchmark::State& state) {
    const platform::TempFolder folder;
    FinishGame(folder);
    std::optional<Unloaded> game;
    for (auto _ : state) {
        state.PauseTiming();
        game.emplace(folder);
        state.ResumeTiming();
        DataController::Instance().LoadLocalData();
        DataController::Instance().PrepareDependants();
        PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
    }
}
BENCHMARK(LoadChain)->Unit(benchmark::kMillisecond);

}  // namespace
