/*
 * Checks the text of one level file against the kitchen that it is played in. CheckLevel parses
 * the text and makes sure that it is the level asked for, then runs CheckState for each difficulty
 * and CheckWave for each wave. Dishes are looked up in the kitchen, so its data must load too.
 * Whatever throws on the way becomes a problem in the returned list.
 */
#include "game/kitchen/check/LevelCheck.h"

#include "game/config/LevelData.h"
#include "game/kitchen/KitchenData.h"
#include "platform/json/Json.h"

namespace game {

namespace {

constexpr size_t kMostDishes = 3;
/// A continue item brings this many customers from a fresh wave.
constexpr int kLeastGroups = 3;
constexpr int kLeastInterval = 3;

// The type of a dish is its number of ingredients. A dish counts when all of them are unlocked at
// this level: type 2 needs at least one dish of two unlocked ingredients.
bool HasDishOfType(const KitchenData& kitchen, int type, int levelId) {
    const auto isUnlocked = [&](int id) { return kitchen.restaurant.RequireIngredient(id).IsUnlocked(levelId); };
    return std::ranges::any_of(kitchen.dishes, [&](const FoodBaseAsset& dish) {
        return std::ssize(dish.ingredientIds) == type && std::ranges::all_of(dish.ingredientIds, isUnlocked);
    });
}

void CheckWave(const LevelData& level, size_t index, const KitchenData& kitchen, const FileCheck& check) {
    const std::string at = fmt::format("waves[{}]", index);
    // The waves of the difficulties take turns in one list: with three difficulties, waves 0, 3
    // and 6 belong to the first and 1, 4 and 7 to the second.
    const size_t state = index % LevelData::kDifficulties;
    // Customers are parted by '_', and each digit is the type of one dish. "12_3_1" is three
    // customers, the first of whom orders a dish of type 1 and one of type 2.
    const auto groups = SplitText(level.waves[index], '_');
    // When customers are what limits the level, the wave must hold them all: a limit of 8 asks for
    // 8, while a limit of 2 still asks for 3.
    const int least = std::max(kLeastGroups, level.limitType[state] == LimitCode::Customers ? level.limit[state] : 0);
    check.Expect(std::ssize(groups) >= least, at, "expected {} customers or more", least);
    for (const std::string_view group : groups) {
        // The first bad customer ends the check of this wave, so one slip does not fill the list.
        if (!check.Expect(!group.empty() && group.size() <= kMostDishes, at, "a customer orders one to three dishes"))
            return;
        for (const char digit : group) {
            if (!check.Expect(HasDishOfType(kitchen, digit - '0', level.id), at, "no dish of type {} is unlocked",
                              digit))
                return;
        }
    }
}

void CheckShares(const std::string& text, const std::string& at, const KitchenData& kitchen, const FileCheck& check) {
    constexpr int kWhole = 100;
    std::vector<int> seen;
    std::map<size_t, int> totalByType;
    // The text reads like "12_40-15_60": dish 12 gets 40 percent and dish 15 gets 60. An entry
    // without '_' is skipped, which lets an empty text pass.
    for (const std::string_view entry : SplitText(text, '-')) {
        const auto parts = SplitText(entry, '_');
        if (parts.size() < 2) continue;
        const auto dish = std::ranges::find(kitchen.dishes, ParseInt(parts[0]).value_or(0), &FoodBaseAsset::foodId);
        const auto percent = ParseInt(parts[1]);
        if (!check.Expect(dish != kitchen.dishes.end() && percent, at, "\"{}\" is no dish with its percent", entry))
            continue;
        check.Expect(std::ranges::count(seen, dish->foodId) == 0, at, "dish {} is named twice", dish->foodId);
        seen.push_back(dish->foodId);
        // Shares are summed by dish type, so dishes of two ingredients may reach 100 and those of
        // three may do so again. Less than 100 is accepted.
        int& total = totalByType[dish->ingredientIds.size()];
        // One share above 100 is enough to fail, so it is cut to 101. This keeps a huge number in
        // the file from overflowing the sum.
        total += std::min(*percent, kWhole + 1);
        check.Expect(total <= kWhole, at, "the shares of one type come to more than 100");
    }
}

void CheckState(const LevelData& level, size_t state, const KitchenData& kitchen, const FileCheck& check) {
    const auto at = [state](const char* field) { return fmt::format("{}[{}]", field, state); };
    // The codes come from numbers in the file and may lie outside their enum. The upper bound is a
    // named enumerator, so a code added after it is refused until the bound here is moved.
    const auto isCode = [](auto code, int least, auto most) { return static_cast<int>(code) >= least && code <= most; };
    check.Expect(isCode(level.objectiveType[state], 1, ObjectiveCode::Dishes), at("objectiveType"), "expected 1 to 3");
    check.Expect(isCode(level.limitType[state], 1, LimitCode::Customers), at("limitType"), "expected 1 or 2");
    check.Expect(isCode(level.conditionType[state], 0, ConditionCode::NoUnserved), at("conditionType"),
                 "expected 0 to 3");
    check.Expect(level.objective[state] > 0, at("objective"), "expected more than 0");
    check.Expect(level.limit[state] > 0, at("limit"), "expected more than 0");
    check.Expect(level.customerSpeed[state] > 0, at("customerSpeed"), "customers would never arrive");
    check.Expect(level.customerIntervals[state] >= kLeastInterval, at("customerIntervals"), "expected {} or more",
                 kLeastInterval);
    CheckShares(level.foodSpawnPercents[state], at("foodSpawnPercents"), kitchen, check);
}

}  // namespace

Problems CheckLevel(std::string_view text, int restaurantId, int levelId) {
    const std::string file = LevelFile(restaurantId, levelId);
    Problems problems;
    const FileCheck check(file, problems);
    try {
        const platform::Json json = platform::ParseJson(text);
        // Asked of the raw JSON, because once the level is converted a default looks the same as a
        // value that was written out.
        for (const char* field : {"conditionType", "customerSpeed"}) {
            check.Expect(json.contains(field), field, "must be written out, since its default is a trap");
        }
        const auto level = platform::FromJson<LevelData>(json);
        level.Check();
        check.Expect(level.key >= 1 && level.key <= LevelData::kDifficulties, "key", "expected 1 to 3");
        // Stops here for a file that belongs elsewhere: its dishes and unlocks would be measured
        // against the wrong kitchen and level, and the problems would mislead.
        if (!check.Expect(level.chapter == restaurantId && level.id == levelId, "id", "this is level {}-{}",
                          level.chapter, level.id)) {
            return problems;
        }
        const KitchenData& kitchen = KitchenData::Load(restaurantId);
        for (size_t state = 0; state < LevelData::kDifficulties; ++state) CheckState(level, state, kitchen, check);
        for (size_t wave = 0; wave < level.waves.size(); ++wave) CheckWave(level, wave, kitchen, check);
    } catch (const std::exception& error) {
        // Text that does not parse, fields that do not convert and a kitchen that does not load
        // all end up here, as one problem under the level's file name. Problems noted before the
        // throw are kept.
        problems.push_back(fmt::format("{}: {}", file, error.what()));
    }
    return problems;
}

}  // namespace game
