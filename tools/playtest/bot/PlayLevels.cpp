/*
 * Divides the plays of all careers among worker processes and adds up their results. Each worker
 * builds its own LevelRunner, plays its turns with and without the bot, and returns a Tally as
 * JSON text. The parent reads these back, sums them, and derives the speed and the verdict.
 */
#include "playtest/bot/PlayLevels.h"

#include <ctime>

#include "game/kitchen/check/ContentCheck.h"
#include "platform/Log.h"
#include "platform/json/Json.h"
#include "playtest/bot/Workers.h"

namespace playtest {

using namespace game;

namespace {

// Fields names the values for JSON, both on the way from a worker and in the final summary. A new
// counter must be in Fields to reach the parent, and in Add to reach the total.
struct Tally {
    int played = 0;
    int won = 0;
    int idleWon = 0;
    int errors = 0;
    double simulatedSeconds = 0;
    double cpuSeconds = 0;

    void Fields(auto& field) {
        field("played", played);
        field("won", won);
        field("idle_won", idleWon);
        field("errors", errors);
        field("simulated_seconds", simulatedSeconds);
        field("cpu_seconds", cpuSeconds);
    }

    void Add(const Tally& other) {
        played += other.played;
        won += other.won;
        idleWon += other.idleWon;
        errors += other.errors;
        simulatedSeconds += other.simulatedSeconds;
        cpuSeconds += other.cpuSeconds;
    }
};

Tally PlayBothWays(LevelRunner& runner, const LevelData& level, int state, const Career& career,
                   const LevelsOptions& options) {
    // The capture spans both plays, so errors from the idle play are counted and reported too.
    platform::LogCapture log;
    const auto report = [&](const std::string& what) {
        fmt::print("{}-{} state {}, seed {}: {}\n", level.chapter, level.id, state, options.trial.seed, what);
        std::fflush(stdout);  // Whole lines, since the workers share the output.
    };
    LevelRunner::Trial idleTrial = options.trial;
    idleTrial.tapsPerSecond = 0;
    const Outcome played = runner.Play(level, career, options.trial);
    // A skipped idle play counts as not won and adds no seconds.
    const Outcome idle = options.skipIdle ? Outcome{} : runner.Play(level, career, idleTrial);
    if (!played.won) {
        report(fmt::format("lost with {} of {}{}", played.gain, level.objective.at(state),
                           played.conditionHeld ? "" : ", condition broken"));
    }
    if (idle.won) report("won without a tap");
    const std::vector<std::string> errors = log.Take();
    for (const std::string& error : errors) report(error);
    // The CPU time stays 0 here, because PlayShare sets it once for the whole process.
    return {1, played.won, idle.won, static_cast<int>(errors.size()), played.seconds + idle.seconds};
}

/// Every worker walks all careers, and plays its share of them.
Tally PlayShare(const LevelsOptions& options, int worker, int workers) {
    LevelRunner runner;
    Tally tally;
    int turn = 0;
    for (const int id : options.restaurant ? std::vector{options.restaurant} : ShippedRestaurants()) {
        Career career(KitchenData::Load(id).restaurant);
        const std::vector<LevelData> levels = ShippedLevels(id);
        for (const Play& play : Career::Order(levels)) {
            // Level numbers start at 1, indices at 0.
            const LevelData& level = levels.at(play.level - 1);
            // The turn runs on across restaurants. With 3 workers, worker 1 plays turns 1, 4, 7
            // and so on.
            if (turn++ % workers == worker) tally.Add(PlayBothWays(runner, level, play.state, career, options));
            // The career moves on even when another worker has the turn or the bot has lost. Each
            // level thus meets the same upgrades however many workers there are.
            career.Win(level, play.state);
        }
    }
    // std::clock covers the process so far, so adding it after each play would count the earlier
    // plays again.
    tally.cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    return tally;
}

}  // namespace

platform::Json PlayLevels(const LevelsOptions& options) {
    const int workers = WorkerCount(options.jobs);
    const auto work = [&](int worker) { return platform::ToJsonText(PlayShare(options, worker, workers)); };
    Tally total;
    for (const std::string& share : RunWorkers(workers, work)) total.Add(platform::FromJsonText<Tally>(share));
    platform::Json summary = platform::ToJson(total);
    // CPU time is summed over the workers, so this is the speed per core: 6000 simulated seconds
    // in 20 CPU seconds give 300.
    summary["speed"] = std::lround(total.simulatedSeconds / total.cpuSeconds);
    // A run that played nothing is not a success.
    summary["ok"] = total.played > 0 && total.won == total.played && total.idleWon == 0 && total.errors == 0;
    return summary;
}

}  // namespace playtest
