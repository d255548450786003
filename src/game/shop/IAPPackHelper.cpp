/*
 * Parses the pack table from its configured text on each call, either from the current value or
 * from the shipped one.
 */
#include "game/shop/IAPPackHelper.h"

#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"

namespace game {

Packs IAPPackHelper::ReadTable() {
    return ReadTuning<Packs>(FirebaseServiceController::GetIAPPacksData());
}

Packs IAPPackHelper::ReadShippedTable() {
    return ReadTuning<Packs>(FirebaseServiceController::GetIAPPacksData().Shipped());
}

}  // namespace game
