#pragma once

/// The ids of the inventory items. They are plain numbers because tables, saves and messages carry them as such.
namespace game::ItemType {

// Boosters, chosen before a level.
inline constexpr int Anti_OverCook = 100000;
inline constexpr int Double_Coin = 110000;
inline constexpr int Instant_Cook = 120000;
inline constexpr int AutoServe = 130000;

// Used during a level.
inline constexpr int Pudding = 101000;
inline constexpr int IceCream = 102000;

// Offered when a level is about to be lost.
inline constexpr int Add_Customers = 100100;
inline constexpr int Add_Seconds = 100200;
inline constexpr int Second_Chance = 100300;

}  // namespace game::ItemType

/// Ids that reward tables use for what is not an inventory item.
namespace game::RewardId {

inline constexpr int kGold = 100400;
inline constexpr int kRuby = 100500;
inline constexpr int kUnlimitedEnergy = 100600;  ///< Its quantity is in minutes.
inline constexpr int kEnergyCap = 121212;
inline constexpr int kFirstSkin = 310000;
inline constexpr int kSecondSkin = 320000;

}  // namespace game::RewardId
