#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/shop/Packs.h"

namespace game {

/// The one way in which any offer of the game is taken. There is no payment: it notes the id, runs `grant`, which may
/// be empty, ends the interstitial ads and saves, to the cloud too.
void TakeOffer(const std::string& id, const Action& grant);

// What grants are made of. `source` goes into the resource log. None of these saves.
void GrantRubies(int amount, const std::string& source);
void GrantItems(const Pack& pack, const std::string& source);
/// The whole pack, with the rubies flying from a place in the world to the menu's HUD.
void GrantOnMenu(const Pack& pack, const std::string& source, Vec3 from);
/// Only for show: gifts fly to the menu's shop button.
void FlyItemsToShop(int count, Vec3 from);

/// Logs the rubies of an offer as earned.
void LogOfferRubies(int amount);

}  // namespace game
