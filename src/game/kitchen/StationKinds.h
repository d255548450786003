#pragma once

#include <span>
#include <string_view>

#include "game/Prelude.h"

namespace game {

class Station;
struct StationData;

/// What a kind of station is for, which decides the fields that it needs in a kitchen file.
enum class StationFamily {
    Cooker,     ///< Cooks a portion for a plate, and burns it if left.
    AddOn,      ///< The same, for a dish that is on a plate already.
    Oven,       ///< Bakes what a plate hands it, for a customer.
    Fountain,   ///< Pours one drink at a time for a customer.
    Dispenser,  ///< Keeps drinks in slots of its own.
    Batch,      ///< Fills all its plates at once.
    Shaker,     ///< Moves from plate to plate.
    Supply,     ///< Puts a ready item on plates.
    Plate,
    Row,  ///< Holds several pieces of one food.
    Holder,
    Topping,
    Bin,
};

/// One value of a station's "kind".
struct StationKind {
    std::string_view name;
    StationFamily family;
    Station& (*add)(Node& unit, const StationData& data);

    /// Works by a clock.
    bool IsMachine() const { return family < StationFamily::Supply; }
    bool IsPlate() const { return family == StationFamily::Plate || family == StationFamily::Row; }
    bool FollowsMachine() const { return family < StationFamily::Holder; }
    bool HasFood() const { return family != StationFamily::Plate && family != StationFamily::Bin; }
};

std::span<const StationKind> StationKinds();
/// Null for an unknown name.
const StationKind* FindStationKind(std::string_view name);

}  // namespace game
