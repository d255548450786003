#pragma once

#include <array>

#include "game/config/LevelData.h"

// The icons of a level's rules. Each throws for a code that has none.
namespace game {

inline const char* ObjectiveSprite(ObjectiveCode code) {
    constexpr std::array kIcons{"icons/objective_gold", "icons/objective_hearts", "icons/objective_dishes"};
    return kIcons.at(static_cast<int>(code) - 1);
}

inline const char* LimitSprite(LimitCode code) {
    constexpr std::array kIcons{"icons/limit_time", "icons/limit_customers"};
    return kIcons.at(static_cast<int>(code) - 1);
}

inline const char* ConditionSprite(ConditionCode code) {
    constexpr std::array kIcons{"icons/condition_no_burn", "icons/condition_no_waste", "icons/condition_no_leave"};
    return kIcons.at(static_cast<int>(code) - 1);
}

/// The text that says how a condition was broken.
inline const char* ViolationKey(ConditionCode code) {
    constexpr std::array kKeys{"reason_item_burn", "reason_item_threw", "reason_item_cusleft"};
    return kKeys.at(static_cast<int>(code) - 1);
}

}  // namespace game
