#pragma once

#include "game/kitchen/plates/RowPlate.h"

namespace game {

/// A row of cooked pieces that serve as a topping: a tap moves one onto a dish on another plate.
class AsparagusIngredientPlate : public RowPlate {
public:
    using RowPlate::RowPlate;

    bool CanStoreFood() const override { return Pieces() < std::ssize(slots); }
    void ServeFood() override { AddIngredient(); }
    bool AddIngredient();

    Plates plates;

protected:
    void OnCreated() override;
    size_t AnchorOf(size_t slot) const override { return slots.size() == 1 ? 1 : slot; }
};

}  // namespace game
