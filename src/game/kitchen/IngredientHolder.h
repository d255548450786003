#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// A raw ingredient. A tap puts a portion into the first free machine that cooks it.
class IngredientHolder : public Station {
public:
    explicit IngredientHolder(const StationData& data) : Station(data), id(data.foodId) {}

    void OnSelect() override { AddIngredient(); }
    void AddIngredient();
    void Pulse() { Hop(); }

    const int id;
    std::vector<Ref<Machine>> machines;

protected:
    void OnCreated() override;
};

}  // namespace game
