/*
 * Turns an item or reward id into sprite names, an amount text and localisation keys. The
 * constructor looks the id up once and keeps its stem, from which the icon, picture and text keys
 * are built. An id that is not in the table keeps an empty stem and falls back to the gift icon
 * and "common.reward".
 */
#include "game/widgets/ItemLook.h"

#include <algorithm>
#include <array>

#include "game/config/ItemType.h"

namespace game {
namespace {

constexpr std::pair<int, const char*> kStems[] = {
    {ItemType::Anti_OverCook, "no_burn"},
    {ItemType::Double_Coin, "double_coins"},
    {ItemType::Instant_Cook, "instant_cook"},
    {ItemType::AutoServe, "auto_serve"},
    {ItemType::Pudding, "pudding"},
    {ItemType::IceCream, "ice_cream"},
    {ItemType::Add_Customers, "more_customers"},
    {ItemType::Add_Seconds, "more_time"},
    {ItemType::Second_Chance, "second_chance"},
    {RewardId::kGold, "gold"},
    {RewardId::kRuby, "ruby"},
    {RewardId::kUnlimitedEnergy, "energy_unlimited"},
    {RewardId::kEnergyCap, "energy_max"},
    {RewardId::kFirstSkin, "skin_mascot"},
    {RewardId::kSecondSkin, "skin_santa"},
};

// The least amount that each pile stands for.
constexpr std::array kGoldPiles{0, 200, 500, 2000, 5000, 20000};
// Needs as many entries as the gold piles, because `Picture` picks between the two arrays in one
// conditional expression.
constexpr std::array kRubyPiles{0, 10, 50, 200, 500, 1500};

}  // namespace

ItemLook::ItemLook(int id) : id(id) {
    for (const auto& [itemId, name] : kStems) {
        if (itemId == id) stem = name;
    }
}

std::string ItemLook::Icon() const {
    return "icons/" + (stem.empty() ? "gift" : stem);
}

std::string ItemLook::Picture(int amount) const {
    if (id != RewardId::kGold && id != RewardId::kRuby) return Icon();
    const auto& piles = id == RewardId::kGold ? kGoldPiles : kRubyPiles;
    // Piles count from 1. The search skips the leading 0, so even an amount below the second entry
    // gives 1. For 500 gold the first larger entry is 2000 at index 3, giving "icons/gold_3";
    // 20000 or more gives 6.
    return fmt::format("{}_{}", Icon(), std::upper_bound(piles.begin() + 1, piles.end(), amount) - piles.begin());
}

std::string ItemLook::AmountText(int amount) const {
    switch (id) {
        case RewardId::kGold:
        case RewardId::kRuby: return std::to_string(amount);
        case RewardId::kUnlimitedEnergy: return engine::Localization::Get("common.minutes", amount);
        case RewardId::kEnergyCap:
        case RewardId::kFirstSkin:
        case RewardId::kSecondSkin: return {};
        default: return fmt::format("x{}", amount);
    }
}

engine::Loc ItemLook::Describe(std::string_view aspect) const {
    return engine::Loc(stem.empty() ? "common.reward" : fmt::format("item.{}.{}", stem, aspect));
}

}  // namespace game
