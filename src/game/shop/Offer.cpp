/*
 * Hands over what an offer gives and records it. TakeOffer frames the whole taking, while the
 * Grant functions change the player's data and log each gain, and leave the saving to their
 * caller.
 */
#include "game/shop/Offer.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/energy/EnergyController.h"

namespace game {

void TakeOffer(const std::string& id, const Action& grant) {
    DataController& data = DataController::Instance();
    data.idIAP = id;
    // Has to come before SaveData below, or the save would lack what was just granted.
    if (grant) grant();
    data.SetRemoveAds(1);
    data.SaveData(true);
    AudioController::PlaySfx("sfx/purchase");
}

void GrantRubies(int amount, const std::string& source) {
    // A pack without rubies ends here, so neither the balance nor the log is touched.
    if (amount <= 0) return;
    DataController& data = DataController::Instance();
    // SetRuby takes the new total, not the difference.
    data.SetRuby(data.Ruby() + amount);
    LogEarned("ruby", source, amount);
}

void GrantItems(const Pack& pack, const std::string& source) {
    DataController& data = DataController::Instance();
    for (const ItemsPack& item : pack.ItemList()) {
        data.AddItem(item.itemId, item.itemQuantity);
        LogEarned(data.GetItemName(item.itemId), source, item.itemQuantity);
    }
}

void GrantOnMenu(const Pack& pack, const std::string& source, Vec3 from) {
    MainMenuController::IncreaseGem(from, pack.rubyAmount);
    GrantRubies(pack.rubyAmount, source);
    if (pack.unlimitedEnergyTime > 0) {
        DataController::Instance().AddUnlimitedEnergy(pack.unlimitedEnergyTime);
        EnergyController::PlayUnlimitedEnergyEffect();
    }
    GrantItems(pack, source);
}

void FlyItemsToShop(int count, Vec3 from) {
    constexpr int kMostProps = 40;
    // Without a menu there is no shop icon to fly to.
    if (!MainMenuController::instance) return;
    const FlyingProp gift{.sprite = "icons/gift", .scatter = 1.5f, .scatterSeconds = 0.5f, .homeSeconds = 0.5f};
    // The number of props is capped: 65 items send 40.
    gift.LaunchSpread(std::min(count, kMostProps), from, *MainMenuController::instance->hud->shopIcon);
}

void LogOfferRubies(int amount) {
    if (amount > 0) FirebaseTrackings::LogEventEarn(amount, "ruby", "buy_IAP");
}

}  // namespace game
