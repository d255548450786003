#pragma once

#include "game/menu/levels/LevelSelector.h"

namespace game {

/// The list inside an event restaurant's panel. Unlike an ordinary one, it shows the next block only after the box of
/// the last has been opened and has paid.
class EventLevelList final : public LevelSelector {
public:
    void Init(int newChapter);
    void OnClickPlay() override;
    void OnClickOpenLevelBox();

private:
    void LoadLevel(int id) override;
    void ShowDetailLevel(int id) override;
};

}  // namespace game
