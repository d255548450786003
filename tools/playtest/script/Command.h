#pragma once

#include <string>
#include <vector>

#include "playtest/Failure.h"
#include "playtest/Session.h"

namespace playtest {

/// What follows a command's name on its line.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(text) {}

    bool AtEnd();
    /// Up to the next blank, or a text in double quotes.
    std::string Word();
    double Number();
    /// The rest of the line as it stands, up to a comment.
    std::string Rest();
    /// Takes the words of `name` if they come next.
    bool Take(std::string_view name);

private:
    std::string_view rest;
};

struct Command {
    /// One or more words.
    std::string_view name;
    void (*run)(Session& session, Arguments& arguments);
};

/// Waiting, touching and looking.
std::vector<Command> PlayerCommands();
/// Setting and checking the save, the preferences and the world outside.
std::vector<Command> StateCommands();
/// Painting every frame as the window does, and resizing the display.
std::vector<Command> PaintCommands();

}  // namespace playtest
