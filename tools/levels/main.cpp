/*
 * Turns the plans in plans.json into level files, one JSON file for each level under assets. The
 * main function reads the options, drops the plans that were not asked for and deals the rest out
 * to worker processes. Each worker runs WriteRestaurant on its share, which calibrates a whole
 * restaurant with a LevelRunner of its own before WriteLevel puts any of its levels on disk. A
 * failure that reaches main goes to stderr and makes the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fstream>

#include "levels/Calibrator.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "playtest/bot/Workers.h"

namespace {

/// A field to a line, so that a change reads well.
void WriteLevel(const game::LevelData& level, const std::filesystem::path& assets) {
    const platform::Json json = platform::ToJson(level);
    std::string text;
    for (const auto& field : json.items()) {
        // The text is empty only at the first field, which therefore opens the brace; each later
        // field first ends the line before it with a comma.
        text +=
            fmt::format("{}  \"{}\": {}", text.empty() ? "{\n" : ",\n", field.key(), platform::DumpJson(field.value()));
    }
    const std::filesystem::path path = assets / game::LevelFile(level.chapter, level.id);
    // Testing the stream after the output also catches a file that could not be opened.
    if (!(std::ofstream(path) << text << "\n}\n")) throw std::runtime_error("Cannot write " + path.string());
}

void WriteRestaurant(const levels::Plan& plan, int trials, const std::filesystem::path& assets) {
    playtest::LevelRunner runner;
    const std::vector<game::LevelData> all = levels::Calibrator(runner, plan, trials).Run();
    for (const game::LevelData& level : all) WriteLevel(level, assets);
    fmt::print("Restaurant {}: {} levels\n", plan.restaurant, all.size());
}

}  // namespace

int main(int argc, char** argv) try {
    const std::filesystem::path source = BRINEHALL_SOURCE_DIR;
    std::vector<int> only;
    int jobs = 0;
    int trials = 2;
    CLI::App options("Writes the levels of every restaurant from tools/levels/plans.json, calibrated by the bot.");
    options.add_option("--restaurant", only, "Only these restaurants");
    options.add_option("--jobs", jobs, "Processes to use (default: one a core)");
    options.add_option("--trials", trials, "Slow plays of each draft")->check(CLI::PositiveNumber);
    CLI11_PARSE(options, argc, argv);

    auto plans = platform::FromJsonText<std::vector<levels::Plan>>(
        platform::ReadFile(source / "tools/levels/plans.json").value());
    // An empty `only` keeps every plan.
    std::erase_if(plans,
                  [&](const auto& plan) { return !only.empty() && std::ranges::count(only, plan.restaurant) == 0; });
    if (plans.empty()) throw std::runtime_error("No such restaurant has a plan");
    const int workers = playtest::WorkerCount(jobs);
    playtest::RunWorkers(workers, [&](int worker) {
        // Deals the plans out in turn: with 3 workers and 8 plans, worker 1 takes plans 1, 4 and
        // 7, so no two workers write the same restaurant's plan.
        for (size_t i = worker; i < plans.size(); i += workers) WriteRestaurant(plans[i], trials, source / "assets");
        return std::string();
    });
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "levels: {}\n", failure.what());
    return 1;
}
