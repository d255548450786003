#pragma once

#include "game/Prelude.h"

namespace game {

/// Opens the right offer when play has stopped short of a win. The first offer of each item in a player's life begins
/// with a free sample. The offers stay off the panel stack, so the back key pauses and never gives a level up.
class EndGameItemPanel : public Component {
public:
    void Init(int itemId);
    /// Opens the plain offer, of an item that the player owns.
    void UseItem(int itemId);

    /// An item has been applied in this level, so the video is no longer reported as offered.
    bool hasWatchAds = false;
};

}  // namespace game
