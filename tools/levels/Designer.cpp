/*
 * Drafts the levels of one restaurant from its plan and its kitchen. Outline goes through the
 * levels and their states, sets the goals first and then the customers, whose number, interval and
 * orders follow from a pace in taps per second. The orders are drawn from the dishes unlocked so
 * far, grouped by their number of ingredients. Calibrator starts from the same Pace and calls
 * WriteCustomers again with a lower one when the bot falls behind.
 */
#include "levels/Designer.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "game/kitchen/StationKinds.h"

namespace levels {

using namespace game;

namespace {

/// Every five levels build up to a hard one and then ease off.
constexpr std::array kRhythm{0.92f, 0.98f, 1.02f, 1.08f, 0.9f};
// Of different lengths, so that they meet in ever new combinations.
constexpr std::array kObjectives{ObjectiveCode::Gold,   ObjectiveCode::Gold, ObjectiveCode::Dishes, ObjectiveCode::Gold,
                                 ObjectiveCode::Hearts, ObjectiveCode::Gold, ObjectiveCode::Dishes};
constexpr std::array kLimits{LimitCode::Seconds,   LimitCode::Customers, LimitCode::Seconds,
                             LimitCode::Customers, LimitCode::Customers, LimitCode::Seconds};
// With 7 objectives, 6 limits and 8 conditions, the three cycles meet in the same places again
// only after 168 levels.
constexpr std::array kConditions{ConditionCode::NoBurn, ConditionCode::None, ConditionCode::NoToss,
                                 ConditionCode::None,   ConditionCode::None, ConditionCode::NoUnserved,
                                 ConditionCode::None,   ConditionCode::None};

constexpr int kLastState = LevelData::kDifficulties - 1;
// Stays under the three dishes that Wave gives a customer at most, so that an order rounded down
// can be made up for later.
constexpr float kMostDishesEach = 2.8f;

template <class T, size_t N>
T Cycle(const std::array<T, N>& values, int step) {
    // The step must not be negative, as the cast would make it a huge number and pick an unrelated
    // entry. The callers subtract a starting level only once the id has reached it.
    return values[static_cast<size_t>(step) % N];
}

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::vector<LevelData> Designer::Outline() const {
    std::vector<LevelData> all;
    for (int id = 1; id <= LevelCount(); ++id) {
        LevelData level{.chapter = plan.restaurant, .id = id, .key = KeyOf(id)};
        level.waves.resize(LevelData::kDifficulties);
        level.foodSpawnPercents.assign(LevelData::kDifficulties, FeaturedDish(id));
        for (int state = 0; state <= kLastState; ++state) {
            // The goals come first because WriteCustomers reads the limit type to choose between
            // seconds and customers.
            WriteGoals(level, state);
            WriteCustomers(level, state, Pace(id, state));
        }
        all.push_back(std::move(level));
    }
    return all;
}

float Designer::Along(const std::vector<float>& pair, int levelId) const {
    return Lerp(pair.at(0), pair.at(1), static_cast<float>(levelId - 1) / static_cast<float>(LevelCount() - 1));
}

// The step for the state is added before the rhythm scales the sum: a base of 1, a step of 0.1 and
// state 2 give 1.2, which the fourth level raises to 1.296.
float Designer::Pace(int levelId, int state) const {
    return (Along(plan.pace, levelId) + plan.paceStep * static_cast<float>(state)) * Cycle(kRhythm, levelId - 1);
}

int Designer::KeyOf(int levelId) const {
    constexpr int kEverySecondWin = 6;
    constexpr int kEveryThirdWin = 17;
    if (plan.restaurant >= kFirstEventChapter) return 1;
    // The rarer case is tested first, so level 102, a multiple of both 6 and 17, gives 3.
    return levelId % kEveryThirdWin == 0 ? 3 : levelId % kEverySecondWin == 0 ? 2 : 1;
}

void Designer::WriteGoals(LevelData& level, int state) const {
    constexpr int kBaseExperience = 40;
    constexpr int kMostRestaurantBonus = 60;
    const int id = level.id;
    auto objective = Cycle(kObjectives, id - 1 + 2 * state);
    const auto limit = id < plan.timeFrom ? LimitCode::Customers : Cycle(kLimits, id - plan.timeFrom + state);
    // Given only a number of customers, a slow player would get there in the end; hearts ask for speed.
    if (state == kLastState && limit == LimitCode::Customers) objective = ObjectiveCode::Hearts;
    // Has to follow the choice above, so that hearts forced on the last state also become dishes
    // in levels before heartsFrom.
    if (objective == ObjectiveCode::Hearts && id < plan.heartsFrom) objective = ObjectiveCode::Dishes;
    level.objectiveType[state] = objective;
    level.limitType[state] = limit;
    level.conditionType[state] =
        id < plan.conditionsFrom ? ConditionCode::None : Cycle(kConditions, id - plan.conditionsFrom + 3 * state);
    // Restaurant 3, level 10, state 2 gives 40 + 15 + 10 + 20 = 85. The restaurant's part stops
    // growing at the twelfth.
    level.experiences[state] = kBaseExperience + std::min(5 * plan.restaurant, kMostRestaurantBonus) + id + 10 * state;
    level.customerSpeed[state] = 4.5f + 0.5f * static_cast<float>(state);
    level.customerWaitTime[state] = Round(Along(plan.patience, id)) - 3 * state;
}

// Writes the limit, interval and wave of one state and leaves its goals alone, so it can be
// repeated with another pace.
void Designer::WriteCustomers(LevelData& level, int state, float pace) const {
    constexpr float kUsualInterval = 4.5f;
    constexpr int kLeastInterval = 3;
    constexpr int kLeastCustomers = 4;
    constexpr int kSecondsStep = 5;
    const std::vector<Course> courses = Courses(level.id);
    float tapsPerDish = 0;
    for (const Course& course : courses) tapsPerDish += course.share * course.taps;

    // Whole seconds are a coarse measure, so the size of the orders makes up the difference.
    const float wantedEach = std::clamp(kUsualInterval * pace / tapsPerDish, 1.f, kMostDishesEach);
    // At a pace of 1.5 and 3 taps a dish, 2.25 dishes are wanted, which take 4.5 seconds. The
    // interval becomes 5, and the order grows to 2.5 dishes to keep the pace at 1.5.
    const int interval = std::max(kLeastInterval, static_cast<int>(std::ceil(wantedEach * tapsPerDish / pace)));
    const float dishesEach = std::clamp(static_cast<float>(interval) * pace / tapsPerDish, 1.f, kMostDishesEach);
    // Rounds to steps of five seconds and adds one step for each state: 62 planned seconds become
    // 60, 65 and 70.
    const int seconds = (Round(Along(plan.seconds, level.id) / kSecondsStep) + state) * kSecondsStep;
    const int customers = std::max(kLeastCustomers, seconds / interval);

    const bool isTimed = level.limitType[state] == LimitCode::Seconds;
    level.limit[state] = isTimed ? seconds : customers;
    level.customerIntervals[state] = interval;
    // The seed depends only on chapter, level and state, so a repeated draft at the same pace
    // gives the same wave.
    const RandomStream random((level.chapter * 100 + level.id) * 10 + state);
    level.waves[state] = Wave(courses, customers, dishesEach, random);
}

// A dish is available once its last ingredient is, so the highest unlock level counts.
int Designer::UnlockOf(const FoodBaseAsset& dish) const {
    int unlock = 1;
    for (const int id : dish.ingredientIds) unlock = std::max(unlock, kitchen.restaurant.RequireIngredient(id).unlock);
    return unlock;
}

float Designer::TapsFor(const FoodBaseAsset& dish) const {
    // A batch is started once for several portions.
    constexpr float kBatchTaps = 0.4f;
    float taps = 1;
    for (const StationData& station : kitchen.stations) {
        // A station adds its taps only if the dish contains its food. A dish with one cooker's and
        // one topping's food comes to 1 + 2 + 1 = 4.
        if (std::ranges::count(dish.ingredientIds, station.foodId) == 0) continue;
        switch (station.kind->family) {
            using enum StationFamily;
            case Cooker:
            case AddOn: taps += 2; break;
            case Oven:
            case Topping: taps += 1; break;
            case Supply: taps += station.kind->name == "BunMachine" ? 1 : 0; break;
            case Row: taps += station.to.empty() ? 0 : 1; break;
            case Batch: taps += kBatchTaps; break;
            default: break;
        }
    }
    return taps;
}

std::vector<Designer::Course> Designer::Courses(int levelId) const {
    std::map<size_t, Course> byType;
    float dishes = 0;
    for (const FoodBaseAsset& dish : kitchen.dishes) {
        if (UnlockOf(dish) > levelId) continue;
        Course& course = byType[dish.ingredientIds.size()];
        course.share += 1;
        course.taps += TapsFor(dish);
        dishes += 1;
    }
    std::vector<Course> courses;
    courses.reserve(byType.size());
    for (const auto& [type, sums] : byType) {
        // Until here share holds a count and taps a sum. Two dishes of 2 ingredients with 3 and 4
        // taps, beside one other dish, give the digit 2, a share of 2/3 and 3.5 taps. A single
        // character has room for at most nine ingredients.
        courses.push_back({static_cast<char>('0' + type), sums.share / dishes, sums.taps / sums.share});
    }
    return courses;
}

// A dish is in demand in the level that brings it in, and in the next.
std::string Designer::FeaturedDish(int levelId) const {
    constexpr int kPercent = 45;
    const auto isNew = [&](const FoodBaseAsset& dish) {
        const int age = levelId - UnlockOf(dish);
        // Dishes available from level 1 are never featured. If several qualify, the first in the
        // kitchen's order is taken.
        return UnlockOf(dish) > 1 && (age == 0 || age == 1);
    };
    const auto dish = std::ranges::find_if(kitchen.dishes, isNew);
    return dish == kitchen.dishes.end() ? "" : fmt::format("{}_{}", dish->foodId, kPercent);
}

// Sizes and types carry their rounding over to the next, so that any stretch of the wave is about as much work.
std::string Designer::Wave(const std::vector<Course>& courses, int customers, float dishesEach, RandomStream random) {
    constexpr float kJitter = 0.6f;
    std::string wave;
    std::vector<float> owed(courses.size());
    for (float& start : owed) start = random.Range(0.f, kJitter);
    float dishesOwed = 0;
    for (int customer = 0; customer < customers; ++customer) {
        dishesOwed += dishesEach;
        // What rounding and jitter add or leave out stays in dishesOwed. Without jitter, 2.5
        // dishes each would give orders of 3, 2, 3, 2.
        const int dishes = std::clamp(Round(dishesOwed + random.Range(-kJitter, kJitter)), 1, 3);
        dishesOwed -= static_cast<float>(dishes);
        if (customer > 0) wave += '_';
        for (int dish = 0; dish < dishes; ++dish) {
            // Each type earns its share per dish and the one owed most pays 1, so the total stays
            // level. From zero, shares of 0.75 and 0.25 give first, first, second, first; a tie
            // goes to the earlier type.
            for (size_t i = 0; i < owed.size(); ++i) owed[i] += courses[i].share;
            const auto due = std::ranges::max_element(owed);
            *due -= 1;
            wave += courses[due - owed.begin()].digit;
        }
    }
    return wave;
}

}  // namespace levels
