#pragma once

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "support/EngineFixture.h"

namespace support {

/// The game with its long-lived controllers and a loaded save, in the empty scene `root`. The logo and the login screen
/// are skipped; level 1-1 is the current level.
class GameFixture : public EngineFixture {
protected:
    GameFixture() { Restart(); }

    /// Quits, starts again on the same data folder and loads the save.
    void Restart();
    /// The same, but the save is not loaded.
    void RestartUnloaded();

    /// Takes effect at once and lasts until a restart. Tables that are already loaded stay as they are.
    void SetRemote(const std::string& key, const std::string& text);

    /// Taps the middle of the newest active node of that name, and lets panels finish moving.
    void TapNode(std::string_view name);
    /// Puts empty scenes in the place of the menu and the first level, for tests that only pass through them.
    void UseEmptyScenes();

    /// The texts of the notices on screen.
    static std::vector<std::string> Toasts();
    /// The texts shown within the nodes of that name that are on screen.
    static std::vector<std::string> TextsIn(std::string_view name);

    /// Wins levels 1 to `lastLevel` of a restaurant `times` times.
    static void Win(int chapter, int lastLevel, int times = 1);

    static game::DataController& Data() { return game::DataController::Instance(); }
    static game::LevelDataController& Levels() { return game::LevelDataController::Instance(); }
};

}  // namespace support
