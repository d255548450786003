#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

// Short forms of the resource logs, which all carry the player's progress.
void LogEarned(const std::string& currency, const std::string& source, int amount);
void LogSpent(const std::string& currency, const std::string& source, int amount);

/// Takes the rubies and logs it, or opens the shop and returns false when there are too few. It does not save.
[[nodiscard]] bool PayRubies(int price, const std::string& source, const std::string& boughtItem);

}  // namespace game
