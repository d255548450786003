/*
 * Sorts chapters into zones, opens a zone by the keys the player has been granted, and keeps the
 * shown zone in the preferences.
 */
#include "game/menu/zones/Zones.h"

#include "game/data/DataController.h"

namespace game {

int Zones::Of(int chapter) {
    // Chapter 6 stays in zone 0 and chapter 7 goes to zone 1; past 14 the result stays 2.
    int zone = 0;
    while (zone + 1 < kCount && chapter > kLastRestaurant[zone]) ++zone;
    return zone;
}

Loc Zones::Name(int zone) {
    return Loc(Exists(zone) ? fmt::format("zone.name_{}", zone) : "res_comming_soon");
}

bool Zones::IsOpen(int zone) {
    return Exists(zone) && DataController::Instance().GetTotalKeyGranted() >= kKeysRequired[zone];
}

int Zones::Current() {
    const int zone = Prefs().GetInt(ZONE_INDEX, kUnset);
    return Exists(zone) ? zone : kUnset;
}

void Zones::SetCurrent(int zone) {
    Prefs().SetInt(ZONE_INDEX, zone);
}

int Zones::Offered() {
    if (IsOpen(2)) return 2;
    return IsOpen(1) && Current() == 0 ? 1 : kUnset;
}

}  // namespace game
