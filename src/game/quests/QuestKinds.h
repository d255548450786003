#pragma once

#include <memory>
#include <vector>

#include "game/quests/Quest.h"

namespace game {

/// The quests of data/quests.json, by rising id. Throws when that is missing or damaged.
std::vector<std::unique_ptr<Quest>> LoadQuestPool();

}  // namespace game
