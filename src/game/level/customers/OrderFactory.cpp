/*
 * Turns a wave text into orders. Customers are split by underscores and each digit is a dish type,
 * so 12_3 gives one customer with types 1 and 2 and another with type 3. It counts the digits,
 * fills a deck per type to that size, and deals the orders out of it.
 */
#include "game/level/customers/OrderFactory.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/config/RecordTools.h"

namespace game {
namespace {

constexpr int kWhole = 100;

// Reads 101_60-102_40 as 60 for dish 101 and 40 for dish 102; entries without an underscore are
// skipped.
std::map<int, int> ParsePercents(std::string_view text) {
    std::map<int, int> percents;
    for (const std::string_view entry : SplitText(text, '-')) {
        if (entry.find('_') != std::string_view::npos) percents.insert(ParsePair(entry));
    }
    return percents;
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, const Menu& menu,
                           int droppedCustomers) {
    std::vector<std::string_view> groups = SplitText(wave, '_');
    groups.resize(std::max(static_cast<int>(groups.size()) - droppedCustomers, 0));

    std::map<int, int> needed;
    for (const std::string_view group : groups) {
        for (const char digit : group) ++needed[digit - '0'];
    }
    const std::map<int, int> percents = ParsePercents(spawnPercent);
    for (const auto& [type, count] : needed) {
        const std::vector<int>& dishes = products[type] = menu(type);
        if (dishes.empty()) throw std::invalid_argument(fmt::format("No dish of type {} for wave {}", type, wave));
        FillDeck(dishes, percents, count);
    }
    for (const std::string_view group : groups) {
        std::vector<int>& order = orders.emplace_back();
        for (const char digit : group) order.push_back(GetFoodIdByType(digit - '0'));
    }
}

// Dishes without a percentage share what the others leave, and the last takes what rounding leaves.
void OrderFactory::FillDeck(const std::vector<int>& dishes, const std::map<int, int>& percents, int size) {
    int rest = kWhole;
    int unlisted = 0;
    for (const int foodId : dishes) {
        percents.contains(foodId) ? rest -= percents.at(foodId) : ++unlisted;
    }
    int given = 0;
    for (const int foodId : dishes) {
        // With 5 portions, one dish at 50 percent and two unlisted, the counts are 2, 1 and, as
        // the last takes the rest, 2. The division is reached by an unlisted dish, so the divisor
        // is not zero.
        int count = percents.contains(foodId) ? percents.at(foodId) * size / kWhole : rest * size / (unlisted * kWhole);
        if (foodId == dishes.back()) count = size - given;
        dishs[foodId] = std::max(count, 0);
        given += dishs[foodId];
    }
}

int OrderFactory::GetFoodIdByType(int type) {
    std::vector<int>& dishes = products.at(type);
    // The deck holds at least as many portions as are drawn, so a dish remains. The draw is among
    // the dishes left, however many portions each has.
    std::erase_if(dishes, [this](int foodId) { return !IsThisIdAvailable(foodId); });
    const int foodId = dishes[engine::Random::Index(dishes.size())];
    --dishs[foodId];
    return foodId;
}

}  // namespace game
