#pragma once

namespace game {

/// Before the first scene: starts the ad mediation, gives it the built-in card, and adds the controllers for ads.
void StartAdLayer();

}  // namespace game
