#include "app/Program.h"

#include <CLI/CLI.hpp>
#include <malloc.h>

#include <random>

#include "app/FrameLoop.h"
#include "app/QuitSignal.h"
#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/TextTable.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "platform/media/AudioDevice.h"
#include "platform/media/Locale.h"

namespace app {
namespace {

struct Options {
    std::filesystem::path dataFolder;
    std::pair<int, int> size;
    bool verbose = false;
};

/// Left to itself, the allocator learns to keep the large blocks in which pictures are decoded: some 30 MB. Freed
/// small blocks, though, it keeps up to a few megabytes: the graphics driver frees and takes again about that much in
/// every frame, and giving it back each time costs the system a page fault for every page taken again.
void TuneTheAllocator() {
    constexpr int kLargeBlock = 1 << 20;
    constexpr int kKeptFreeMemory = 8 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
}

/// The one place where platform, engine and program meet. Each part outlives those made after it.
void Play(const Program& program, const Options& options) {
    const std::filesystem::path assets = platform::AssetFolder();
    if (!std::filesystem::is_directory(assets))
        throw std::runtime_error("The assets are missing from " + assets.string());
    platform::Services services({.dataFolder = options.dataFolder, .assetFolder = assets});

    const auto icon = platform::DecodeImageFile(assets / "icon.png");
    for (const char* sheet : program.firstSheets) engine::Assets::DecodeAhead(assets, sheet);
    platform::Window window({program.title, options.size.first, options.size.second, icon ? &*icon : nullptr});
    const auto audio = platform::OpenAudioDevice();

    const platform::PixelRect pixels = window.Pixels();
    engine::Application application(services, {std::random_device()(), {pixels.width, pixels.height}, audio.get()});
    program.start(application);
    FrameLoop(window, application).Run();
}

constexpr const char* kAlreadyRunningText = "app.already_running";
constexpr const char* kFolderUnusableText = "app.folder_unusable";
constexpr const char* kNoDataFolderText = "app.no_data_folder";

/// The player's language: the one chosen in the game, else the system's, else the first.
const engine::Language& PlayersLanguage(const std::filesystem::path& dataFolder) {
    std::vector<std::string> wishes = platform::PreferredLanguages();
    if (!dataFolder.empty()) {
        wishes.insert(wishes.begin(),
                      platform::Preferences::PeekString(dataFolder / "prefs.json", engine::Localization::kPreference));
    }
    for (const std::string& wish : wishes) {
        if (const engine::Language* language = engine::Localization::FindLanguage(wish)) return *language;
    }
    return engine::Localization::Languages().front();
}

/// Logs why the game did not start, `why`, and tells it in the player's language, for a player who started it from a
/// desktop entry and has no terminal to read; gives the exit status. Another copy may hold the folder and own its
/// files, so this one reads them and writes nothing.
int RefuseToStart(const Program& program, const std::filesystem::path& dataFolder, std::string_view why,
                  const char* key, std::string_view fallback) {
    platform::Log::Error("{}: {}", program.name, why);
    if (!program.showWarning) return EXIT_FAILURE;
    const std::string file = fmt::format("text/{}.txt", PlayersLanguage(dataFolder).code);
    const engine::TextTable texts =
        engine::ParseTextTable(platform::ReadFile(platform::AssetFolder() / file).value_or(""), file);
    const auto text = texts.find(key);
    const std::string folder = dataFolder.string();
    program.showWarning(program.title,
                        engine::FillPlaces(text == texts.end() ? fallback : text->second, std::span(&folder, 1)));
    return EXIT_FAILURE;
}

/// Help and the version go to standard output as they are. A mistake quotes the command line, which may hold anything,
/// so it goes through the log.
int ReportParseError(const CLI::App& cli, const CLI::ParseError& failure) {
    if (failure.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return cli.exit(failure);
    platform::Log::Error("{}; run with --help for more information", failure.what());
    return failure.get_exit_code();
}

}  // namespace

int Run(const Program& program, int argc, char** argv) {
    constexpr int kLargestSide = 16384;
    Options options;
    // Without a default the command line may still name one.
    std::string noDefaultFolder = "No data folder was named";
    try {
        options.dataFolder = platform::DefaultDataFolder(program.name);
    } catch (const std::runtime_error& failure) {
        noDefaultFolder = failure.what();
    }
    CLI::App cli(program.description, program.name);
    cli.set_version_flag("--version", fmt::format("{} {}", program.title, BRINEHALL_APP_VERSION));
    cli.add_option("--data-dir", options.dataFolder, "Where the save and the settings are kept")->capture_default_str();
    cli.add_option("--size", options.size, "The window's size, as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(1, kLargestSide));
    cli.add_flag("--verbose", options.verbose, "Log what the program is doing");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return ReportParseError(cli, failure);
    }

    if (options.dataFolder.empty()) {
        return RefuseToStart(program, {}, noDefaultFolder, kNoDataFolderText,
                             "The game has no folder to keep its files in.");
    }
    if (options.verbose) platform::Log::SetLevel(platform::Log::Level::Debug);
    TuneTheAllocator();
    CatchQuitSignals();
    try {
        Play(program, options);
        return EXIT_SUCCESS;
    } catch (const platform::FolderInUse& failure) {
        return RefuseToStart(program, options.dataFolder, failure.what(), kAlreadyRunningText,
                             "The game is already running.");
    } catch (const platform::FolderUnusable& failure) {
        return RefuseToStart(program, options.dataFolder, failure.what(), kFolderUnusableText,
                             "The game cannot use its folder {0}.");
    } catch (const std::exception& failure) {
        // It may quote a path or a reply from outside, so it goes through the log's escaping.
        platform::Log::Error("{}: {}", program.name, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
