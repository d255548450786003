#pragma once

#include <string_view>

#include "game/kitchen/KitchenData.h"

namespace game {

/// Gives a station's node the layout that its kind needs, and those that the kitchen file adds.
void AddLayouts(Node& group, const StationData& station);
bool IsLayoutName(std::string_view name);

}  // namespace game
