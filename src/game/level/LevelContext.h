#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/config/ItemType.h"

// What the pieces of a level share.
namespace game {

/// The highest restaurant, and event restaurant, that has been reported to analytics.
inline constexpr const char* kChapterMarkKey = "user_property_level";
inline constexpr const char* kEventChapterMarkKey = "user_property_event";

/// In the order they are shown in.
inline constexpr int kBoosters[] = {ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                    ItemType::AutoServe};

std::vector<int> ActiveBoosters();
bool IsOnline();
void AddToPreference(const std::string& key, int amount);
/// Posts that the level's condition was broken, and where.
void AnnounceViolation(Vec3 position);

/// Reports a booster or continue item as used in this level.
void LogItemUsed(int itemId);
/// Adds to the inventory and reports where from. Nothing is saved.
void GainItems(int itemId, int quantity, const std::string& source);
/// Takes one from the inventory, reports what for, and saves.
void SpendItem(int itemId, const std::string& source);
/// Pays rubies for items. False, and nothing changes, when the player has too few. Nothing is saved.
bool BuyItems(int itemId, int quantity, int price, const std::string& source);

}  // namespace game
