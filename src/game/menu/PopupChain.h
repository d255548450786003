#pragma once

#include "game/Prelude.h"

namespace game {

class MainMenuController;

/// What one step of the pop-up chain did.
enum class ChainResult {
    Passed,     ///< It does not apply; the next step is tried.
    Ended,      ///< It took the turn, whether or not it opened anything.
    Hint,       ///< It points at a button of the side list, which is then scrolled to its end.
    LevelList,  ///< Nothing was left but the restaurant's levels.
};

inline constexpr int kRestaurantTutorial = 202;

/// Tries the pop-ups that can follow a won level in their order of priority, up to the first that applies.
ChainResult RunPopupChain(MainMenuController& menu);

/// Points at the first restaurant, unless that was done before.
ChainResult ShowRestaurantTutorial(MainMenuController& menu);

}  // namespace game
