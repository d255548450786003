/*
 * Checks how OrderFactory turns a wave string into orders, using a small Menu with three foods of
 * type 1, one of type 2 and none of others.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/level/customers/OrderFactory.h"

namespace game {
namespace {

std::vector<int> Menu(int type) {
    return type == 1 ? std::vector{10, 11, 12} : type == 2 ? std::vector{20} : std::vector<int>{};
}

TEST(OrderFactory, AWaveKeepsTheProportions) {
    struct Case {
        const char* wave;
        const char* percents;
        std::map<int, int> dealt;
    };
    // In the third case 70% of ten type 1 dishes gives seven of food 10, and the unnamed foods
    // share the other three. In the first, half a dish rounds down to none.
    const Case cases[] = {
        {"1", "10_50-11_50", {{12, 1}}},
        {"111_111_1", "", {{10, 2}, {11, 2}, {12, 3}}},
        {"111_111_111_12", "10_70-junk", {{10, 7}, {11, 1}, {12, 2}, {20, 1}}},
        {"11_11", "11_100", {{11, 4}}},
    };
    for (const Case& each : cases) {
        std::map<int, int> dealt;
        for (const auto& order : OrderFactory(each.wave, each.percents, Menu).orders) {
            for (const int foodId : order) ++dealt[foodId];
        }
        EXPECT_EQ(dealt, each.dealt) << each.wave << " at " << each.percents;
    }
}

TEST(OrderFactory, OrdersFollowTheDigitsAndTheLastCustomersCanBeDropped) {
    // Dropping the last customer also removes the 4, which Menu could not fill.
    const OrderFactory factory("21_2_4", "10_100", Menu, 1);
    EXPECT_EQ(factory.orders, (std::vector<std::vector<int>>{{20, 10}, {20}}));
}

TEST(OrderFactory, AWaveThatTheMenuCannotFillIsRefused) {
    EXPECT_THROW(OrderFactory("1_3", "", Menu), std::invalid_argument);
}

}  // namespace
}  // namespace game
