#pragma once

#include <vector>

#include "game/level/food/FoodBaseAsset.h"

namespace playtest {

/// A dish that the bot has under way.
struct Making {
    std::vector<int> ingredients;
    /// In an oven, where nothing more can be added.
    bool isSealed = false;
};

/// The dishes on the order boards, the least patient customer's first, and which dish under way is meant for which.
class Orders {
public:
    static constexpr int kNone = -1;

    Orders(std::vector<const game::FoodBaseAsset*> open, const std::vector<Making>& makings);

    /// The same orders with other dishes under way.
    Orders With(const std::vector<Making>& makings) const { return {open, makings}; }

    /// The rank of the order that a making is meant for, or kNone.
    int RankOf(size_t making) const { return rankOf[making]; }
    int FoodAt(int rank) const { return open[rank]->foodId; }
    /// The ranks of the orders that still lack an ingredient.
    std::vector<int> Lacking(int ingredientId) const;
    /// How many ordered ingredients are in place.
    int Progress() const;

private:
    std::vector<const game::FoodBaseAsset*> open;
    std::vector<std::vector<int>> inPlace;  ///< By rank.
    std::vector<int> rankOf;                ///< By making.
};

bool Holds(const std::vector<int>& ingredients, int id);
bool HoldsAll(const std::vector<int>& ingredients, const std::vector<int>& ids);

}  // namespace playtest
