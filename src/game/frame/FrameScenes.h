#pragma once

#include "game/Prelude.h"

// The builders of the screens that come before and between the game's own.
namespace game {

void BuildFirstScene(Node& root);
void BuildLoginScene(Node& root);
void BuildLoadingScene(Node& root);

/// A shade with a spinner, which keeps the player waiting for an outside service.
Node& AddLoadingOverlay(Node& parent);

}  // namespace game
