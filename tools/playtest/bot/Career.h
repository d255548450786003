#pragma once

#include <map>
#include <vector>

#include "game/config/LevelData.h"
#include "game/config/RestaurantData.h"

namespace playtest {

/// One level in one of its states.
struct Play {
    int level = 1;
    int state = 0;
};

/// A restaurant's levels, in order.
std::vector<game::LevelData> ShippedLevels(int restaurantId);

/// A frugal player's way through one restaurant. This player arrives with nothing, earns no more than each objective
/// asks, and follows the recommended upgrades as far as the gold goes.
class Career {
public:
    explicit Career(game::RestaurantData record);

    /// Each level until it gives its key, then what is left, pass by pass. An event's levels are played once.
    static std::vector<Play> Order(const std::vector<game::LevelData>& levels);

    void Win(const game::LevelData& level, int state);

    /// Gives the loaded save these level states and upgrades.
    void WriteToSave() const;
    /// The same, and goes straight into a level: with no hints, and for a player of the middle tier.
    void Open(const game::LevelData& level) const;

    const game::RestaurantData restaurant;
    std::map<int, int> levelStates;
    std::map<int, int> upgradeLevels;  ///< By machine or ingredient id.

private:
    void Shop();
    const game::UpgradeData& Upgradable(int id) const;

    int gold = 0;
};

}  // namespace playtest
