#include "levels/Calibrator.h"

#include <fmt/format.h>

#include "playtest/bot/Bot.h"

namespace levels {

using namespace game;

namespace {

/// How much faster the bot may tap than the orders call for.
constexpr float kHeadroom = 1.15f;
constexpr float kEasing = 0.85f;
constexpr int kMostDrafts = 8;
/// The share of the bot's result that the objective asks for, by state.
constexpr float kShares[] = {0.78f, 0.84f, 0.88f};
constexpr std::uint64_t kFirstSeed = 100;
/// Coarser than the game's frames, and enough for a bot that looks ten times a second.
constexpr float kFramesPerSecond = 20;

int RoundedObjective(ObjectiveCode type, float amount) {
    const int step = type == ObjectiveCode::Gold && amount > 20 ? 5 : 1;
    return std::max(1, static_cast<int>(amount) / step * step);
}

/// An event's level is only ever played in its first state.
void RepeatFirstState(LevelData& level) {
    auto repeat = [](const char*, auto& field) {
        if constexpr (requires { field.front(); }) std::fill(field.begin() + 1, field.end(), field.front());
    };
    level.Fields(repeat);
}

}  // namespace

Calibrator::Calibrator(playtest::LevelRunner& runner, const Plan& plan, int trials)
    : runner(runner),
      designer(plan, KitchenData::Load(plan.restaurant)),
      career(KitchenData::Load(plan.restaurant).restaurant),
      trials(trials) {}

std::vector<LevelData> Calibrator::Run() {
    std::vector<LevelData> all = designer.Outline();
    for (const playtest::Play& play : playtest::Career::Order(all)) {
        LevelData& level = all.at(play.level - 1);
        Calibrate(level, play.state);
        career.Win(level, play.state);
    }
    for (LevelData& level : all) {
        if (level.IsEvent()) RepeatFirstState(level);
    }
    return all;
}

void Calibrator::Calibrate(LevelData& level, int state) {
    float pace = designer.Pace(level.id, state);
    const float tapsPerSecond = std::min(pace * kHeadroom, playtest::Bot::kFullPace);
    for (int draft = 0; draft < kMostDrafts; ++draft, pace *= kEasing) {
        designer.WriteCustomers(level, state, pace);
        if (const auto gain = WorstGain(level, tapsPerSecond)) {
            level.objective[state] =
                RoundedObjective(level.objectiveType[state], static_cast<float>(*gain) * kShares[state]);
            return;
        }
    }
    throw std::runtime_error(
        fmt::format("The bot cannot keep up with level {}-{} in state {}", level.chapter, level.id, state));
}

std::optional<int> Calibrator::WorstGain(const LevelData& level, float tapsPerSecond) {
    std::optional<int> worst;
    for (int trial = 0; trial <= trials; ++trial) {
        // The last trial is at full pace, which can find other troubles, and is the play that `playtest levels`
        // repeats.
        using Trial = playtest::LevelRunner::Trial;
        const Trial slow{tapsPerSecond, kFirstSeed + trial, kFramesPerSecond};
        const playtest::Outcome outcome = runner.Play(level, career, trial < trials ? slow : Trial{});
        if (!outcome.conditionHeld || outcome.unserved > 0 || 2 * outcome.hearts <= outcome.customers)
            return std::nullopt;
        worst = std::min(worst.value_or(outcome.gain), outcome.gain);
    }
    return worst;
}

}  // namespace levels
