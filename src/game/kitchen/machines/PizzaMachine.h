#pragma once

#include "game/kitchen/machines/CookingMachine.h"

namespace game {

/// An oven. It bakes whichever pizza a `PizzaPlate` hands it, and a tap serves that straight to a customer.
class PizzaMachine : public CookingMachine {
public:
    explicit PizzaMachine(const StationData& data)
        : CookingMachine(data, {.taps = CookingTraits::Taps::Always, .hasCookingSound = false}) {}

    /// An oven cannot start without a pizza.
    bool FillIngredent() override { return false; }
    bool FillIngredent(int pizzaId);

    /// The pizza that was put in last.
    int activeFoodId = 0;

protected:
    void WhileCompleted() override;
    bool Deliver() override;
    int ContentId() const override { return activeFoodId; }
};

}  // namespace game
