#pragma once

#include <cstdint>
#include <string>

#include "game/data/GameData.h"

namespace game {

/// An account's copy of the save, as the cloud database holds it under the account's user id.
struct DatabaseClient {
    static constexpr const char* kNoClient = "null";

    /// Which of two saves is at least as far as the other in every measure. Equal saves count as LocalAhead.
    enum class Lead { LocalAhead = -1, Neither = 0, CloudAhead = 1 };

    std::string ClientID = kNoClient;
    std::int64_t DateTime = 0;  ///< The copy's `SaveTime`.
    game::GameData GameData;

    /// Weighs experience, gold, rubies, items, stars, ingredient levels and machine levels.
    Lead CompareData(const game::GameData& local) const;

    void Fields(auto& field) {
        field("ClientID", ClientID);
        field("DateTime", DateTime);
        field("GameData", GameData);
    }
};

}  // namespace game
