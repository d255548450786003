#pragma once

#include <string>
#include <vector>

namespace game {

/// What a level counts. Any other number counts nothing.
enum class ObjectiveCode { None, Gold, Hearts, Dishes };
/// What ends a level. Any other number sets no limit.
enum class LimitCode { None, Seconds, Customers };
/// What must not happen in a level. Any other number forbids nothing.
enum class ConditionCode { None, NoBurn, NoToss, NoUnserved };

/// The event restaurants are numbered from here; the ordinary ones from 1.
inline constexpr int kFirstEventChapter = 51;

/// The tuning of one level. A level grows harder as it is won again: each list has an entry for the first play, the
/// second and all later ones, and the getters pick the one in force from the level's state in the main save.
struct LevelData {
    static constexpr int kDifficulties = 3;

    int chapter = 1;
    int id = 1;
    int key = 1;  ///< The state at which the level grants its key.
    std::vector<ObjectiveCode> objectiveType = std::vector(kDifficulties, ObjectiveCode::Gold);
    std::vector<int> objective = {10, 10, 10};
    std::vector<LimitCode> limitType = std::vector(kDifficulties, LimitCode::Seconds);
    std::vector<int> limit = {10, 10, 10};
    std::vector<ConditionCode> conditionType = std::vector(kDifficulties, ConditionCode::NoBurn);
    std::vector<int> experiences = {50, 50, 50};
    /// Customers joined by "_", each a digit a dish: its product type. Entries 3 to 5, if any, are a second set.
    std::vector<std::string> waves;
    std::vector<std::string> foodSpawnPercents;  ///< "<food id>_<percent>" joined by "-".
    std::vector<float> customerSpeed = {0, 0, 0};
    std::vector<int> customerIntervals = {5, 5, 4};
    std::vector<int> customerWaitTime = {30, 30, 30};

    bool IsEvent() const { return chapter >= kFirstEventChapter; }
    /// How often the main save says the level was won.
    int State() const;
    /// The index of the entries in force.
    int Difficulty() const;

    ObjectiveCode ObjectiveType() const { return objectiveType.at(Difficulty()); }
    int Objective() const { return objective.at(Difficulty()); }
    LimitCode LimitType() const { return limitType.at(Difficulty()); }
    int Limit() const { return limit.at(Difficulty()); }
    ConditionCode ConditionType() const { return conditionType.at(Difficulty()); }
    int GetRewardExperience() const { return experiences.at(Difficulty()); }
    const std::string& GetCurrentWave() const { return waves.at(Difficulty()); }
    const std::string& GetFoodSpawnPercent() const { return foodSpawnPercents.at(Difficulty()); }
    float GetCustomerSpeed() const { return customerSpeed.at(Difficulty()); }
    int GetCustomerAppearInterval() const { return customerIntervals.at(Difficulty()); }
    /// Patience in seconds, corrected for the player's tier.
    int GetCustomerWaitTime() const;
    bool IsKeyGranted() const { return State() >= key; }
    bool IsJustGrantKey() const { return State() == key; }

    /// Throws std::invalid_argument if a list is too short.
    void Check() const;

    void Fields(auto& field) {
        field("chapter", chapter);
        field("id", id);
        field("key", key);
        field("objectiveType", objectiveType);
        field("objective", objective);
        field("limitType", limitType);
        field("limit", limit);
        field("conditionType", conditionType);
        field("experiences", experiences);
        field("waves", waves);
        field("foodSpawnPercents", foodSpawnPercents);
        field("customerSpeed", customerSpeed);
        field("customerIntervals", customerIntervals);
        field("customerWaitTime", customerWaitTime);
    }
};

}  // namespace game
