#pragma once

#include "game/Prelude.h"

// The builders of the screens that come before and between the game's own.
namespace game {

void BuildFirstScene(Node& root);
void BuildLoginScene(Node& root);
void BuildLoadingScene(Node& root);

}  // namespace game
