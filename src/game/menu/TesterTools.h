#pragma once

#include "game/menu/MenuHud.h"

namespace game {

/// Adds the row of buttons that only testers get.
void AddTesterTools(MenuHud& hud);

}  // namespace game
