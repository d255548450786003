/*
 * Turns a command line into one verb with its options, runs the verb and prints the JSON object
 * that it yields. AddVerbs registers the verbs through AddVerb, whose callbacks only store a
 * closure in Invocation::work while the line is parsed. Perform calls that closure afterwards,
 * once the options are complete and the sound option has been checked. A verb that throws a
 * standard exception still yields a JSON object, while such an exception from elsewhere reaches
 * main's own handler and goes to standard error.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "playtest/Failure.h"
#include "playtest/FramePainter.h"
#include "playtest/Monkey.h"
#include "playtest/bot/Campaign.h"
#include "playtest/bot/PlayLevels.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/script/Script.h"
#include "playtest/sound/SoundOption.h"

namespace playtest {
namespace {

using platform::Json;

/// What a verb is given, and the JSON object that it leaves for the last line. Its "ok" decides the exit status.
struct Invocation {
    // The parser writes straight into these fields by reference, so the Invocation must stay in
    // place until parsing is done.
    SessionOptions options;
    // Empty until the chosen verb's callback fills it. Perform may call it because
    // require_subcommand(1) refuses a command line without a verb.
    std::function<Json()> work;
};

void AddCommonOptions(CLI::App& cli, SessionOptions& options) {
    cli.add_option("--data", options.dataFolder, "The data folder (default: a new temporary one)");
    cli.add_option("--seed", options.seed, "Seeds all chance");
    cli.add_option("--time", options.time, "The wall clock at the start, as 2027-03-02T10:00:00+01:00");
    cli.add_option("--language", options.language, "A language code, such as DE");
    // One option fills two fields, so it needs a function instead of a bound variable. It keeps a
    // reference to `options`, which must outlive the parsing.
    const auto readSize = [&options](const std::string& text) {
        // Each %4d takes at most four characters, so neither number can overflow. 1280x720 gives
        // 1280 and 720, whereas 12800x720 stops at the fifth digit, where an x is due, and is
        // refused.
        const bool isRead = std::sscanf(text.c_str(), "%4dx%4d", &options.width, &options.height) == 2;
        if (!isRead || options.width <= 0 || options.height <= 0)
            throw CLI::ValidationError("--size", "expected 1280x720");
    };
    cli.add_option_function<std::string>("--size", readSize, "The display's size, as 1280x720");
    AddSoundOption(cli, options);
}

/// Adds a verb whose own options are the fields of `Arguments`.
template <class Arguments>
std::pair<CLI::App*, Arguments*> AddVerb(CLI::App& cli, Invocation& invocation, const char* name, const char* help,
                                         Json (*verb)(const SessionOptions&, const Arguments&)) {
    // The callback holds a copy of this shared pointer, so the arguments live as long as the
    // subcommand does. That keeps the raw pointer returned below valid for binding options to the
    // fields.
    auto arguments = std::make_shared<Arguments>();
    CLI::App* command = cli.add_subcommand(name, help)->callback([=, &invocation] {
        // The options are read through the reference when the work runs, not when it is stored, so
        // the verb sees their final values.
        invocation.work = [=, &invocation] { return verb(invocation.options, *arguments); };
    });
    return {command, arguments.get()};
}

// The script is read before the Session exists, so an unreadable file fails without one. The
// painting is finished while the session still runs, and the sound report comes after Quit because
// it closes the recording, which takes no more sound from then on.
Json Run(const SessionOptions& options, const std::string& file) {
    const auto script =
        file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : platform::ReadFile(file);
    if (!script) Fail("cannot read {}", file);
    Session session(options);
    RunScript(session, *script, file);
    const std::optional<std::string> painted = session.FinishPainting();
    session.Quit();
    Json result{{"ok", true}};
    // The check hands over JSON as text. Parsing it makes it a nested object in the result instead
    // of one long string.
    if (painted) result["paint"] = platform::ParseJson(*painted);
    AddSoundReport(session, result);
    return result;
}

struct PaintArguments {
    std::filesystem::path file;
    int sizeChanges = 0;
    int leastChecked = engine::PaintCheck::kSoundRun.leastChecked;
};

// Starts no session, so the common options go unused; the parameter is there to fit the signature
// that AddVerb takes.
Json JudgePaint(const SessionOptions&, const PaintArguments& arguments) {
    return JudgePaintCheck(arguments.file, arguments.sizeChanges, arguments.leastChecked);
}

struct GalleryArguments {
    std::filesystem::path folder;
    std::string filter;
};

Json Photograph(const SessionOptions& options, const GalleryArguments& arguments) {
    const Gallery::Report report = Gallery().Photograph(options, arguments.folder, arguments.filter);
    Json result = platform::ToJson(report);
    // Empty lists alone do not pass: a run that took no pictures has nothing to complain of
    // either, so at least one picture is required.
    result["ok"] = report.pictures > 0 && report.missing.empty() && report.overflows.empty() &&
                   report.covered.empty() && report.small.empty() && report.shadeSteps.empty() &&
                   report.failures.empty();
    return result;
}

Json Levels(const SessionOptions& options, const LevelsOptions& arguments) {
    // The arguments are shared and const, so the seed goes into a copy. It comes from the common
    // --seed, as this verb has no seed option of its own.
    LevelsOptions seeded = arguments;
    seeded.trial.seed = options.seed;
    return PlayLevels(seeded);
}

struct CampaignArguments {
    std::string until = "14-40";
    std::string network = "on";
};

Json Campaign(const SessionOptions& options, const CampaignArguments& arguments) {
    Session session(options);
    // The option's check lets only "on" and "off" through, so comparing with "on" settles both
    // cases.
    session.SetNetwork(arguments.network == "on");
    Json result = platform::ToJson(PlayCampaign(session, ParseLevelName(arguments.until)));
    session.Quit();
    // Reached only if nothing before it threw; otherwise Perform reports the failure with "ok"
    // false.
    result["ok"] = true;
    AddSoundReport(session, result);
    return result;
}

void AddVerbs(CLI::App& cli, Invocation& invocation) {
    // The first name is the subcommand, the second points to its arguments, whose type AddVerb
    // deduces from the verb's function. For `run` that is the script's name itself, a plain
    // string.
    const auto [run, script] = AddVerb(cli, invocation, "run", "Runs a script", Run);
    run->add_option("SCRIPT", *script, "A file, or - for standard input")->required();

    const auto [levels, plays] = AddVerb(cli, invocation, "levels", "Has the bot play every level", Levels);
    levels->add_option("--restaurant", plays->restaurant, "Only this restaurant");
    levels->add_option("--taps-per-second", plays->trial.tapsPerSecond, "The bot's pace")
        ->check(CLI::Range(0.1f, Bot::kFullPace));
    levels->add_option("--jobs", plays->jobs, "Processes to use (default: one a core)");
    levels->add_option("--fps", plays->trial.framesPerSecond, "Frames a simulated second")->check(CLI::Range(10, 240));
    levels->add_flag("--skip-idle", plays->skipIdle, "Leave out the plays without taps");

    const auto [monkey, antics] = AddVerb(cli, invocation, "monkey", "Gives the game random input", RunMonkeys);
    monkey->add_option("--inputs", antics->inputs, "How many, over all processes")->check(CLI::PositiveNumber);
    monkey->add_option("--progress", antics->progress, "Start before this level, as 3-12");
    monkey->add_option("--jobs", antics->jobs, "Processes to use, each with the next seed (default: one a core)");

    const auto [campaign, course] =
        AddVerb(cli, invocation, "campaign", "Plays from a new save, by taps alone", Campaign);
    campaign->add_option("--until", course->until, "The level to stop after, as 3-1 (default: the last)");
    campaign->add_option("--network", course->network, "Whether the outside services can be reached (default: on)")
        ->check(CLI::IsMember({"on", "off"}));

    const auto [paint, judged] =
        AddVerb(cli, invocation, "paint", "Holds the paint check of one run of the game to a sound run's", JudgePaint);
    paint->add_option("FILE", judged->file, "What the check wrote (BRINEHALL_PAINT_CHECK)")->required();
    paint->add_option("--size-changes", judged->sizeChanges, "The changes of the window's size that the run made");
    paint->add_option("--least-checked", judged->leastChecked, "The frames that the run must check");

    const auto [gallery, pictures] = AddVerb(cli, invocation, "gallery", "Takes a picture of every screen", Photograph);
    gallery->add_option("DIR", pictures->folder, "Where the pictures go")->required();
    gallery->add_option("--only", pictures->filter, "Only the pages whose names contain this");
}

// A failure carries the seed, so that the same chance can be asked for again with --seed.
Json Perform(const Invocation& invocation) {
    try {
        return invocation.work();
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"seed", invocation.options.seed}, {"error", failure.what()}};
    }
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try {
    CLI::App cli("Plays Brinehall without a display, as a player would.");
    // Exactly one verb is required. Falling through lets a common option follow the verb, as in
    // `levels --seed 7`; subcommands inherit this when they are created, so it has to be set
    // before AddVerbs.
    cli.require_subcommand(1)->fallthrough();
    playtest::Invocation invocation;
    playtest::AddCommonOptions(cli, invocation.options);
    playtest::AddVerbs(cli, invocation);
    CLI11_PARSE(cli, argc, argv);
    // Which verb was chosen is known only after parsing. This lies outside CLI11_PARSE, so a
    // refusal is printed by the handler at the end of main.
    playtest::CheckSoundOption(cli, invocation.options);

    const platform::Json result = playtest::Perform(invocation);
    fmt::print("{}\n", platform::DumpJson(result));
    // A result without "ok" counts as a failure.
    return result.value("ok", false) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
