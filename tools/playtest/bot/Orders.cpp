/*
 * Pairs dishes under way with open orders, at most one of each, and tells what the orders still
 * lack. The constructor does all the matching, so the queries only read its result. To try out a
 * change, a caller builds new Orders through With and compares ranks and progress.
 */
#include "playtest/bot/Orders.h"

#include <algorithm>
#include <numeric>

namespace playtest {

bool Holds(const std::vector<int>& ingredients, int id) {
    return std::ranges::count(ingredients, id) > 0;
}

bool HoldsAll(const std::vector<int>& ingredients, const std::vector<int>& ids) {
    return std::ranges::all_of(ids, [&](int id) { return Holds(ingredients, id); });
}

// The dishes that are furthest along suit the fewest orders, so they choose first.
Orders::Orders(std::vector<const game::FoodBaseAsset*> openOrders, const std::vector<Making>& makings)
    : open(std::move(openOrders)), inPlace(open.size()), rankOf(makings.size(), kNone) {
    std::vector<size_t> turns(makings.size());
    std::iota(turns.begin(), turns.end(), 0);
    // Sealed dishes come first, then those with more ingredients; equal ones keep their order in
    // `makings`.
    std::ranges::stable_sort(turns, std::greater(),
                             [&](size_t i) { return std::pair(makings[i].isSealed, makings[i].ingredients.size()); });
    for (const size_t turn : turns) {
        const Making& making = makings[turn];
        for (size_t rank = 0; rank < open.size() && rankOf[turn] == kNone; ++rank) {
            const std::vector<int>& wanted = open[rank]->ingredientIds;
            // An order is taken once something is in place for it. The dish may hold nothing that
            // the order does not want.
            if (!inPlace[rank].empty() || !HoldsAll(wanted, making.ingredients)) continue;
            // A sealed {1, 2} suits an order for {1, 2}, but not one for {1, 2, 3}, whereas an
            // open plate could still be completed.
            if (making.isSealed && wanted.size() != making.ingredients.size()) continue;
            inPlace[rank] = making.ingredients;
            rankOf[turn] = static_cast<int>(rank);
        }
    }
}

std::vector<int> Orders::Lacking(int ingredientId) const {
    std::vector<int> ranks;
    for (int rank = 0; rank < std::ssize(open); ++rank) {
        // An order without a dish lacks all its ingredients, so it is listed as well, and the
        // ranks come out in ascending order.
        if (Holds(open[rank]->ingredientIds, ingredientId) && !Holds(inPlace[rank], ingredientId))
            ranks.push_back(rank);
    }
    return ranks;
}

int Orders::Progress() const {
    int count = 0;
    for (const auto& ingredients : inPlace) count += static_cast<int>(ingredients.size());
    return count;
}

}  // namespace playtest
