#pragma once

#include "game/config/LevelData.h"
#include "game/kitchen/KitchenData.h"
#include "levels/Plan.h"

namespace levels {

/// Drafts the levels of one restaurant from its plan: everything but the amount of the objective, which is measured.
/// The same plan and kitchen always give the same drafts.
class Designer {
public:
    Designer(Plan plan, const game::KitchenData& kitchen) : plan(std::move(plan)), kitchen(kitchen) {}

    /// All levels, with their keys, the kinds of their goals and a first draft of their customers.
    std::vector<game::LevelData> Outline() const;
    /// The taps a second that a play should call for.
    float Pace(int levelId, int state) const;
    /// Writes the customers of one state so that their orders call for about `pace`.
    void WriteCustomers(game::LevelData& level, int state, float pace) const;

private:
    /// The dishes of one type that a level can ask for.
    struct Course {
        char digit;
        float share;
        float taps;  ///< To make and serve one.
    };

    int LevelCount() const { return kitchen.restaurant.levelProgressLock.back(); }
    float Along(const std::vector<float>& pair, int levelId) const;
    int KeyOf(int levelId) const;
    void WriteGoals(game::LevelData& level, int state) const;
    int UnlockOf(const game::FoodBaseAsset& dish) const;
    float TapsFor(const game::FoodBaseAsset& dish) const;
    std::vector<Course> Courses(int levelId) const;
    std::string FeaturedDish(int levelId) const;
    static std::string Wave(const std::vector<Course>& courses, int customers, float dishesEach,
                            engine::RandomStream random);

    Plan plan;
    const game::KitchenData& kitchen;
};

}  // namespace levels
