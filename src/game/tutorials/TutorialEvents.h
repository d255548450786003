#pragma once

#include "game/tutorials/EventManager.h"

namespace game {

/// Every hint that a message on the bus can bring up.
EventManager::Events MakeTutorialEvents();

}  // namespace game
