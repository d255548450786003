#pragma once

#include "game/kitchen/Station.h"

namespace game {

/// Takes all that is thrown away, and tells the level, whose condition may forbid it.
class TrashBinController : public Station {
public:
    using Station::Station;

    void OnSelect() override { Swell(); }
    void TossTrash(int foodId);

protected:
    void OnCreated() override;

private:
    Ref<Node> lid;
    double tossTimeStamp = 0;
};

}  // namespace game
