/*
 * Loads and checks the Orange Harvest record, and reports how many tiers can be used.
 */
#include "game/events/harvest/OrangeHarvestDataController.h"

#include "game/config/FirebaseServiceController.h"
#include "game/config/RecordTools.h"
#include "game/events/LoadEventTable.h"

namespace game {

void OrangeHarvestEventData::Check() const {
    LiveEventData::Check();
    // An inactive event may come without a table.
    if (active) RequireEntries("ItemOrangeHarvest", ItemOrangeHarvest.size(), kTiers);
}

void OrangeHarvestDataController::LoadDefaultItemOrangeData() {
    Load(FirebaseServiceController::GetItemOrangeHarvest());
}

int OrangeHarvestDataController::GetItemOrangeHarvestLength() {
    // Rows beyond kTiers are left out of the count, and an empty table gives 0.
    return std::min(static_cast<int>(Data().ItemOrangeHarvest.size()), OrangeHarvestEventData::kTiers);
}

}  // namespace game
