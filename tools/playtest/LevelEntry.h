#pragma once

#include <string>

#include "game/config/LevelData.h"
#include "playtest/Progress.h"
#include "playtest/Session.h"

namespace playtest {

/// Starts the game, if need be, and makes a level the current one. The result may be changed until `EnterLevel`.
game::LevelData& ChooseLevel(Session& session, LevelName name);

/// Goes straight into the current level, past the menu and at no cost in energy. Without a name, the scene is the
/// restaurant's own.
void EnterLevel(Session& session, const std::string& scene = {});

/// Keeps the one-time hints from interrupting, until the game is started again.
void SilenceHints();

}  // namespace playtest
