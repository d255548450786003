#pragma once

#include "game/kitchen/machines/PizzaMachine.h"

namespace game {

/// Where a pizza is topped before it is baked. A tap hands it to the plate's own oven instead of to a customer.
class PizzaPlate : public ServePlateController {
public:
    using ServePlateController::ServePlateController;

    void OnSelect() override;

    Ref<PizzaMachine> pizzaMachine;

protected:
    void OnCreated() override;
    FoodLook Look() const override { return FoodLook::Raw; }

private:
    double clickTimeStamp = -1;
};

}  // namespace game
