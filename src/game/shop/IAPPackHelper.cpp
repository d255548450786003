#include "game/shop/IAPPackHelper.h"

#include "game/Prelude.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ReadTuning.h"

namespace game {

Packs IAPPackHelper::ReadTable() {
    const std::string remote = FirebaseServiceController::GetIAPPacksData().RemoteText();
    if (remote.empty()) return ReadShippedTable();
    try {
        return platform::FromJsonText<Packs>(remote);
    } catch (const platform::JsonError& failure) {
        Log::Error("The remote pack table has no rows: {}", failure.what());
        return {};
    }
}

Packs IAPPackHelper::ReadShippedTable() {
    return ReadTuning<Packs>(FirebaseServiceController::GetIAPPacksData().Shipped());
}

}  // namespace game
