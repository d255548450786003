#include "game/shop/IAPSilentProcesser.h"

#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/packs/PreOrderGiftController.h"

namespace game {

void IAPSilentProcesser::ProcessPurchase(const std::string& packId) {
    constexpr const char* kSource = "IAP_Silent_Processer";
    if (packId == PreOrderGiftController::PackId()) return ProcessPreOrderPack();
    const Pack pack = IAPPackHelper::ReadShippedTable().GetPack(packId);
    GrantRubies(pack.rubyAmount, kSource);
    if (pack.unlimitedEnergyTime > 0) {
        DataController::Instance().AddUnlimitedEnergy(pack.unlimitedEnergyTime);
        LogEarned("unlimit energy", kSource, pack.unlimitedEnergyTime);
    }
    GrantItems(pack, kSource);
}

void IAPSilentProcesser::ProcessPreOrderPack() {
    // The save carries the mark, so it must be saved with it: a later load would otherwise find the gift unordered.
    Prefs().SetInt(PreOrderGiftController::kWaitingKey, 1);
    DataController::Instance().SaveData(false);
}

}  // namespace game
