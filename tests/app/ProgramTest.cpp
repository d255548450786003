#include <gmock/gmock.h>

#include "app/Program.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/FolderLock.h"
#include "platform/files/Folders.h"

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

}  // namespace
}  // namespace app
