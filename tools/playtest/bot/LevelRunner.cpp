/*
 * Runs levels on a simulated clock, so a play takes as long as its frames take to compute. The
 * constructor starts the app in an empty scene and loads the data once; Play then opens one level
 * after another in that same app. Each turn of its loop lets the bot look, queues its tap, and
 * moves the clock and the app on by the same step.
 */
#include "playtest/bot/LevelRunner.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/data/DataController.h"
#include "game/frame/Boot.h"
#include "game/level/GameController.h"

namespace playtest {

using namespace game;

LevelRunner::LevelRunner() : services({dataFolder.Path(), platform::AssetFolder(), &clock, true}), app(services) {
    Install(app);
    Scenes().Register("Empty", [](Node&) {});
    app.Start("Empty");
    app.Step(0);
    DataController::Instance().LoadLocalData();
    DataController::Instance().PrepareDependants();
}

Outcome LevelRunner::Play(const LevelData& level, const Career& career, const Trial& trial) {
    // The customers of the very first levels wait for ever.
    constexpr float kLongestPlay = 300;
    career.Open(level);
    // The seed depends on the trial and the level alone, not on earlier plays. Seed 1 with chapter
    // 2, level 3, state 0 gives 1,000,003 + 2,030 = 1,002,033.
    Random::Seed(trial.seed * 1'000'003 + (level.chapter * 100 + level.id) * 10 + level.State());
    std::optional<Bot> bot;
    if (trial.tapsPerSecond > 0) bot.emplace(trial.tapsPerSecond);

    const GameController& game = CurrentGame();
    const float frameSeconds = 1 / trial.framesPerSecond;
    float seconds = 0;
    // isPlaying may still be false in the first frames, so it ends the loop only after it has once
    // been true. The time limit also ends a level that never begins.
    for (bool hasBegun = false; (!hasBegun || game.isPlaying) && seconds < kLongestPlay; seconds += frameSeconds) {
        if (const auto point = bot ? bot->NextTap() : std::nullopt) Tap(*point);
        clock.Advance(frameSeconds);
        app.Step(frameSeconds);
        hasBegun |= game.isPlaying;
    }
    return {.won = game.IsGameWin(),
            .conditionHeld = game.CheckGameCondition(),
            .gain = game.ObjectiveGain(),
            .customers = game.totalServerCustomer,
            .unserved = game.totalUnservedCustomer,
            .hearts = game.totalHeart,
            .seconds = seconds};
}

void LevelRunner::Tap(Vec2 world) {
    using Kind = platform::InputEvent::Kind;
    const Vec2 pixel = app.GetScreen().WorldToPixels() * world;
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
        app.GetInput().Push({.kind = kind, .x = pixel.x, .y = pixel.y});
}

}  // namespace playtest
