#pragma once

#include <array>

#include "engine/text/Localization.h"

namespace game {

/// The three stretches of coast that the restaurants stand on, and which of them the menu shows.
struct Zones {
    static constexpr int kCount = 3;
    static constexpr int kUnset = -1;
    static constexpr std::array<int, kCount> kLastRestaurant = {6, 10, 14};
    static constexpr std::array<int, kCount> kKeysRequired = {0, 205, 325};
    static constexpr const char* ZONE_INDEX = "zone_index";

    static int Of(int chapter);
    static engine::Loc Name(int zone);
    static bool Exists(int zone) { return zone >= 0 && zone < kCount; }
    static bool IsOpen(int zone);

    /// `kUnset` unless a zone that exists was stored.
    static int Current();
    static void SetCurrent(int zone);
    /// Where the ferry goes, or `kUnset` while the player has too few keys to go on.
    static int Offered();
};

}  // namespace game
