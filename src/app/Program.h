#pragma once

#include <span>
#include <string>

namespace engine {
class Application;
}

namespace app {

/// A windowed program on the engine.
struct Program {
    /// The command, and the name of its data folder.
    const char* name;
    const char* title;
    const char* description;
    /// Sets the application up and loads its first scene.
    void (*start)(engine::Application& application);
    /// The picture sheets of the first frame, decoded while the window opens.
    std::span<const char* const> firstSheets;
    /// Shows the player a warning, in a window of its own, and returns once it is closed.
    bool (*showWarning)(const std::string& title, const std::string& text) = nullptr;
};

/// Reads the command line, opens the window and runs until the player quits. Returns the exit status. When another
/// copy is using the data folder, or the folder cannot be made, opened or locked, says so in the log and, in the
/// player's language, through `showWarning`.
int Run(const Program& program, int argc, char** argv);

}  // namespace app
