#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/Program.h"
#include "app/QuitSignal.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"
#include "platform/files/WriteInFlight.h"

namespace app {
namespace {

using namespace testing;

constexpr const char* kNoSheets[] = {""};

/// The warnings that the program showed, as title and text.
std::vector<std::pair<std::string, std::string>> warnings;

bool RecordWarning(const std::string& title, const std::string& text) {
    warnings.emplace_back(title, text);
    return true;
}

int RunWith(std::vector<std::string> arguments) {
    const Program program{"brinehall",  "Brinehall", "A test.", [](engine::Application&) {}, std::span(kNoSheets, 0),
                          RecordWarning};
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return Run(program, static_cast<int>(argv.size()), argv.data());
}

// What the command line or the machine puts into a fatal error must not steer the terminal or forge a line.
TEST(Program, FatalErrorsAtStartGoThroughTheLogsEscaping) {
    const platform::TempFolder folder;
    ASSERT_TRUE(platform::WriteFile(folder / "a file", ""));
    // Made of bytes, as a literal that holds them is what the static checks refuse.
    const std::string rightToLeft{'\xe2', '\x80', '\xae'};
    const std::string forged = "\x1b[2J\n12:00:00 info: " + rightToLeft + "forged";
    const std::string shown = "\\x1b[2J\\n12:00:00 info: \\u202eforged";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"brinehall", "--data-dir", (folder / "a file" / forged).string()}, "Cannot use the data folder"},
        {{"brinehall", forged}, "not expected"},
    };
    for (const auto& [arguments, problem] : cases) {
        platform::LogCapture log;
        testing::internal::CaptureStderr();
        EXPECT_NE(RunWith(arguments), EXIT_SUCCESS);
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log.Take(), Contains(AllOf(HasSubstr(problem), HasSubstr(shown)))) << arguments.back();
        EXPECT_THAT(written, AllOf(Not(HasSubstr("\x1b")), Not(HasSubstr("\n12:00")), Not(HasSubstr(rightToLeft))));
    }
}

// Started from a desktop entry, a second copy has no terminal to write to: the player must see why nothing opens.
TEST(Program, ASecondCopySaysInAWindowAndInThePlayersLanguageThatTheGameIsRunning) {
    const platform::TempFolder folder;
    const platform::FolderLock first(folder.Path());
    const std::pair<std::string, std::string> cases[] = {
        {R"({"texts": {"language_code": "DE"}})", "Brinehall läuft bereits."},
        {R"({"texts": {"language_code": "FR"}})", "Brinehall est déjà lancé."},
        {"{damaged", "Brinehall"},
    };
    for (const auto& [preferences, shown] : cases) {
        ASSERT_TRUE(platform::WriteFile(folder / "prefs.json", preferences));
        warnings.clear();
        platform::LogCapture log;
        EXPECT_NE(RunWith({"brinehall", "--data-dir", folder.Path().string()}), EXIT_SUCCESS);
        EXPECT_THAT(log.Take(), Contains(HasSubstr("already using"))) << "the log still says so";
        EXPECT_THAT(warnings, ElementsAre(Pair("Brinehall", HasSubstr(shown)))) << preferences;
        EXPECT_EQ(platform::ReadFile(folder / "prefs.json"), preferences) << "the other copy's files are left alone";
    }
}

// Any other reason that the data folder cannot be used is told the same way, naming the folder and the way out.
TEST(Program, AFolderThatCannotBeUsedIsToldInAWindowAndNamed) {
    const platform::TempFolder folder;
    ASSERT_TRUE(platform::WriteFile(folder / "a file", ""));
    std::filesystem::create_directories(folder / "data" / platform::FolderLock::kLockFileName);
    struct Case {
        std::string dataFolder;
        int lockError = 0;
        const char* logged = "Cannot use the data folder";
    };
    // A path that runs through a file; a folder that cannot be locked, whose lock file cannot be opened either; and
    // none at all.
    const Case cases[] = {
        {(folder / "a file/data").string()},
        {(folder / "data").string(), EBADF},
        {"", 0, "No data folder"},
    };
    for (const Case& test : cases) {
        std::optional<platform::FolderLockFault> fault;
        if (test.lockError != 0) fault.emplace(test.lockError);
        warnings.clear();
        platform::LogCapture log;
        EXPECT_NE(RunWith({"brinehall", "--data-dir", test.dataFolder}), EXIT_SUCCESS);
        EXPECT_THAT(log.Take(), Contains(HasSubstr(test.logged))) << test.dataFolder;
        EXPECT_THAT(warnings,
                    ElementsAre(Pair("Brinehall", AllOf(HasSubstr(test.dataFolder), HasSubstr("--data-dir")))))
            << test.dataFolder;
    }
}

// A machine may start the game with neither HOME nor XDG_DATA_HOME set; only --data-dir then says where its files go.
TEST(Program, WithNoHomeTheDataFolderMustBeNamed) {
    const platform::TempFolder folder;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string dataHome = xdg ? xdg : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    warnings.clear();
    platform::LogCapture log;
    EXPECT_NE(RunWith({"brinehall", "--size", "0x0"}), EXIT_SUCCESS) << "a mistake on the line is still told";
    EXPECT_NE(RunWith({"brinehall"}), EXIT_SUCCESS);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("Neither XDG_DATA_HOME nor HOME is set")));
    EXPECT_THAT(warnings, ElementsAre(Pair("Brinehall", HasSubstr("--data-dir"))));
    setenv("HOME", home.c_str(), 1);
    if (xdg) setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
}

enum class Task { Busy, Blocked, Quits, Writes, DiesAtOnce };

/// Where a child that writes at its quit puts its file.
std::filesystem::path writtenAtQuit;

/// Runs `task` in a child that catches quit signals, sends it SIGTERM once it has begun, and returns how it ended.
int StatusAfterQuitSignal(Task task) {
    int ready[2];
    int never[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(never), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        if (task == Task::DiesAtOnce) _exit(EXIT_FAILURE);
        CatchQuitSignals();
        const char begun = 1;
        if (write(ready[1], &begun, 1) != 1) _exit(EXIT_FAILURE);
        char unused = 0;
        volatile unsigned long spins = 0;
        switch (task) {
            case Task::Busy:
                for (;;) spins = spins + 1;
            case Task::Blocked: static_cast<void>(read(never[0], &unused, 1)); break;
            case Task::Quits:
                while (!IsQuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                _exit(EXIT_SUCCESS);
            case Task::Writes: {
                // A quit whose writes outlast the grace, as a very large file's would.
                const platform::WriteInFlight writing;
                while (!IsQuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(2 * kQuitGrace);
                platform::WriteFile(writtenAtQuit, "whole");
                break;
            }
            case Task::DiesAtOnce: break;
        }
        _exit(EXIT_FAILURE);
    }
    // Only the child may hold the write end: a child that dies before it has begun then ends the read.
    close(ready[1]);
    char begun = 0;
    if (read(ready[0], &begun, 1) == 1) kill(child, SIGTERM);
    // A bound on the wait, so that a child that does not end fails the test rather than hanging it.
    int status = 0;
    for (int tries = 0; tries < 500 && waitpid(child, &status, WNOHANG) == 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        status = -1;
    }
    for (const int end : {ready[0], never[0], never[1]}) close(end);
    return status;
}

// The first signal asks for a clean quit; a program that is deaf to it, stuck in a task or a call that does not
// return, ends all the same, on its own status rather than killed by the signal, but not in the middle of a write.
TEST(Program, AQuitSignalEndsTheProgramWhateverItIsDoing) {
    const platform::TempFolder folder;
    writtenAtQuit = folder / "written at quit";
    const std::tuple<Task, const char*, int> cases[] = {
        {Task::Quits, "quits", EXIT_SUCCESS},
        {Task::Busy, "busy", 128 + SIGTERM},
        {Task::Blocked, "blocked", 128 + SIGTERM},
        {Task::Writes, "writes", 128 + SIGTERM},
        // Told apart by its status, and in no time, rather than waited for.
        {Task::DiesAtOnce, "dies at once", EXIT_FAILURE},
    };
    for (const auto& [task, name, expected] : cases) {
        const int status = StatusAfterQuitSignal(task);
        ASSERT_NE(status, -1) << name << ": did not end";
        ASSERT_TRUE(WIFEXITED(status)) << name << ": was killed";
        EXPECT_EQ(WEXITSTATUS(status), expected) << name;
    }
    EXPECT_EQ(platform::ReadFile(writtenAtQuit), "whole") << "the write was let finish";
}

}  // namespace
}  // namespace app
