#pragma once

#include <vector>

#include "game/tutorials/TutorialOverlay.h"

namespace game {

/// Freezes a running level under one or more pages of advice. Hints that fall due together show one after the other,
/// and the level goes on after the last.
class LevelHint final : public Component {
public:
    struct Options {
        std::vector<TutorialOverlay::Hint> pages;
        /// Runs once the last page has gone.
        Action onClose;
        /// The real seconds after which a page goes by itself; 0 for never.
        float timeout = 0;
        /// The name of a node of the scene that is out of sight and out of reach while the pages show. It stays active,
        /// so that what runs on it, such as a freeze the player bought, goes on.
        std::string hides;
    };

    static void Show(const std::string& name, Options options);
    explicit LevelHint(Options options) : options(std::move(options)) {}

private:
    void OnStarted() override { StartRoutine(Present()); }
    Routine Present();

    const Options options;
};

}  // namespace game
