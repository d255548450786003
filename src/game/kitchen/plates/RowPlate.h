#pragma once

#include "game/kitchen/plates/ServePlateController.h"

namespace game {

/// A plate with a slot for each upgrade level of its machine. One batch fills all that are empty.
class RowPlate : public ServePlateController {
public:
    using ServePlateController::ServePlateController;

    bool StoreCookedFood(int foodId) override;
    int Pieces() const;

protected:
    void OnCreated() override;
    /// Which of the station's "slots" a piece lies on.
    virtual size_t AnchorOf(size_t slot) const = 0;

    std::vector<Ref<Food>> slots;

private:
    std::vector<Ref<Node>> spawnPosition;
};

}  // namespace game
