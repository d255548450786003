#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace game {

/// The orders of one wave, made in advance. For each dish type it fills a deck in the level's proportions and deals
/// from it at random, so that the wave as a whole keeps the proportions while each order is a surprise.
class OrderFactory {
public:
    /// The dishes on offer that have this many ingredients.
    using Menu = std::function<std::vector<int>(int type)>;

    /// The last `droppedCustomers` of the wave are left out, for a tutorial's own customers. Throws
    /// std::invalid_argument for a wave that the menu cannot fill.
    OrderFactory(std::string_view wave, std::string_view spawnPercent, const Menu& menu, int droppedCustomers = 0);

    /// The food ids that each customer orders.
    std::vector<std::vector<int>> orders;

private:
    void FillDeck(const std::vector<int>& dishes, const std::map<int, int>& percents, int size);
    /// Deals one. Every dish still in the deck is as likely as any other, however many of it there are.
    int GetFoodIdByType(int type);
    bool IsThisIdAvailable(int foodId) const { return dishs.at(foodId) > 0; }

    /// The dishes on offer, by type.
    std::map<int, std::vector<int>> products;
    /// The deck: how many of each dish are still to be dealt.
    std::map<int, int> dishs;
};

}  // namespace game
