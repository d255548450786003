#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "game/kitchen/KitchenData.h"

namespace game {

class GameStore;
struct LevelData;

// What stations and foods ask of the level that is being played.

/// Two taps less than this apart throw unwanted food away.
inline constexpr float kDoubleTapSeconds = 0.5f;

const LevelData& CurrentLevel();
const KitchenData& CurrentKitchen();
/// The save that holds this restaurant's upgrades: the main one or that of the events.
GameStore& CurrentStore();

int MachineLevel(int machineId);
/// How many units of a machine there are: none while it is locked.
int UnitsInPlay(int machineId);
bool IsIngredientInPlay(int ingredientId);
bool IsBoosterOn(int itemId);

/// Whether a waiting customer has ordered this.
bool IsWanted(int foodId);
/// Makes a food at `from` and hands it to the customer who needs it most.
void ServeFresh(int foodId, Node& from);
void TossInBin(int foodId);

/// A sprite of an ingredient at its upgrade level, or null.
const Sprite* IngredientSprite(int ingredientId, std::string_view ending = {});
/// A sprite of a station at its machine's upgrade level, or null.
const Sprite* StationSprite(const StationData& station, std::string_view ending = {});

void PlaySound(std::string_view name);

}  // namespace game
