#pragma once

#include <string>

#include "game/Prelude.h"

namespace game {

/// Swaps the picture on its node for a Christmas one, if the Christmas look is on when the node first shows.
class NpcCalendarController final : public Component {
public:
    explicit NpcCalendarController(std::string noelSprite) : noelSprite(std::move(noelSprite)) {}

private:
    void OnStarted() override;

    std::string noelSprite;
};

}  // namespace game
