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

/// One dish and how many of it are still to be dealt.
struct Stack {
    int foodId;
    int count;
};
using Deck = std::vector<Stack>;

std::map<int, int> ParsePercents(std::string_view text) {
    std::map<int, int> percents;
    for (const std::string_view entry : SplitText(text, '-')) {
        if (entry.find('_') != std::string_view::npos) percents.insert(ParsePair(entry));
    }
    return percents;
}

/// Dishes without a percentage share what the others leave, and the last takes what rounding leaves.
Deck FillDeck(const std::vector<int>& dishes, const std::map<int, int>& percents, int size) {
    int rest = kWhole;
    int unlisted = 0;
    for (const int foodId : dishes) {
        percents.contains(foodId) ? rest -= percents.at(foodId) : ++unlisted;
    }
    Deck deck;
    int given = 0;
    for (const int foodId : dishes) {
        int count = percents.contains(foodId) ? percents.at(foodId) * size / kWhole : rest * size / (unlisted * kWhole);
        if (foodId == dishes.back()) count = size - given;
        if (count < 1) continue;
        deck.push_back({foodId, count});
        given += count;
    }
    return deck;
}

/// Every dish still in the deck is as likely as any other, however many of it there are.
int Deal(Deck& deck) {
    const auto stack = deck.begin() + engine::Random::Index(deck.size());
    const int foodId = stack->foodId;
    if (--stack->count == 0) deck.erase(stack);
    return foodId;
}

}  // namespace

OrderFactory::OrderFactory(std::string_view wave, std::string_view spawnPercent, const Menu& menu,
                           int droppedCustomers) {
    std::vector<std::string_view> groups = SplitText(wave, '_');
    groups.resize(std::max(static_cast<int>(groups.size()) - droppedCustomers, 0));

    std::map<char, int> needed;
    for (const std::string_view group : groups) {
        for (const char digit : group) ++needed[digit];
    }
    const std::map<int, int> percents = ParsePercents(spawnPercent);
    std::map<char, Deck> decks;
    for (const auto& [digit, count] : needed) {
        const std::vector<int> dishes = menu(digit - '0');
        if (dishes.empty()) throw std::invalid_argument(fmt::format("No dish of type {} for wave {}", digit, wave));
        decks[digit] = FillDeck(dishes, percents, count);
    }
    for (const std::string_view group : groups) {
        std::vector<int>& order = orders.emplace_back();
        for (const char digit : group) order.push_back(Deal(decks[digit]));
    }
}

}  // namespace game
