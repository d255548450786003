#include <gmock/gmock.h>

#include "app/Program.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"

namespace app {
namespace {

using namespace testing;

constexpr const char* kNoSheets[] = {""};

int RunWith(std::vector<std::string> arguments) {
    const Program program{"brinehall", "Brinehall", "A test.", [](engine::Application&) {}, std::span(kNoSheets, 0)};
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

}  // namespace
}  // namespace app
