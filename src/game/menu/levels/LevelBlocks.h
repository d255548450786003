#pragma once

#include "game/Prelude.h"

namespace game {

/// A restaurant's levels come in blocks, each closed by a key box. This is where the player stands among them.
struct LevelBlocks {
    explicit LevelBlocks(int chapter);

    int CountKeys(int upToLevel) const;
    bool IsInLastBlock() const { return nextEnd == end; }
    /// The level to select in a list that shows so many.
    int FocusLevel(int shownUpTo) const;
    /// The first level that was never won; beyond the last once all have been.
    int CurrentLevel() const;

    int chapter;
    int highest;
    /// The last level of the block that holds `highest`, and of the block after it if there is one.
    int end;
    int nextEnd;
    /// Granted up to `end`.
    int keys;
};

}  // namespace game
