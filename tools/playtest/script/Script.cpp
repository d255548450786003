/*
 * Runs a script line by line. RunLine finds the command whose name begins the line and lets it
 * read the rest; RunScript stops at the first failure and adds the place and the line to its
 * message.
 */
#include "playtest/script/Script.h"

#include <sstream>

#include "playtest/script/Command.h"

namespace playtest {
namespace {

void RunLine(Session& session, std::string_view line) {
    Arguments arguments(line);
    if (arguments.AtEnd()) return;
    for (const auto& commands : {PlayerCommands(), StateCommands(), PaintCommands()}) {
        for (const Command& command : commands) {
            // A failed Take removes no words, so the next name can be tried. The first match wins:
            // a name must not consist of the first words of a later one.
            if (!arguments.Take(command.name)) continue;
            command.run(session, arguments);
            if (!arguments.AtEnd()) Fail("unexpected \"{}\"", arguments.Rest());
            return;
        }
    }
    Fail("unknown command");
}

}  // namespace

void RunScript(Session& session, std::string_view text, std::string_view source) {
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines and comments count too, so the number matches the script's text.
        ++number;
        try {
            RunLine(session, line);
        } catch (const std::exception& failure) {
            Fail("{}:{}: {}: {}", source, number, Arguments(line).Rest(), failure.what());
        }
    }
}

}  // namespace playtest
