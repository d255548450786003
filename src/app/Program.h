#pragma once

#include <span>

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
};

/// Reads the command line, opens the window and runs until the player quits. Returns the exit status.
int Run(const Program& program, int argc, char** argv);

}  // namespace app
