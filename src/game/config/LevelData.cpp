/*
 * Ties a level's tuning to the player's save and tier, and checks the lists that the getters
 * index.
 */
#include "game/config/LevelData.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"

namespace game {

int LevelData::State() const {
    return DataController::Instance().GetLevelState(chapter, id);
}

int LevelData::Difficulty() const {
    // States 0, 1 and 2 pick their own entry; 7 picks entry 2.
    return std::clamp(State(), 0, kDifficulties - 1);
}

int LevelData::GetCustomerWaitTime() const {
    constexpr int kSecondsPerTier = 5;
    // At tier 2, a wait of 30 becomes 20.
    return customerWaitTime.at(Difficulty()) - kSecondsPerTier * PlayerClassifyController::Instance().GetPlayerTier();
}

void LevelData::Check() const {
    if (key < 1) throw std::invalid_argument("key: a level must be won to grant it");
    auto requireAllStates = []<class Field>(const char* name, const Field& field) {
        if constexpr (!std::is_scalar_v<Field>) RequireEntries(name, field.size(), kDifficulties);
    };
    // Fields is not const, but this visitor only reads.
    const_cast<LevelData&>(*this).Fields(requireAllStates);
}

}  // namespace game
