/*
 * Gives the level code its shared steps for boosters, preferences, messages and items. The item
 * functions change the inventory through DataController and report the change to analytics in the
 * same call. BuyItems finishes through GainItems, so one purchase is reported both as rubies spent
 * and as items earned. LogItemUsed goes through CurrentGame and so needs a running level.
 */
#include "game/level/LevelContext.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"
#include "platform/Services.h"
#include "platform/net/Reachability.h"

namespace game {

std::vector<int> ActiveBoosters() {
    std::vector<int> active;
    std::copy_if(std::begin(kBoosters), std::end(kBoosters), std::back_inserter(active), IsBoosterOn);
    return active;
}

bool IsOnline() {
    return Platform().Network().IsReachable();
}

void AddToPreference(const std::string& key, int amount) {
    Prefs().SetInt(key, Prefs().GetInt(key) + amount);
}

void AnnounceViolation(Vec3 position) {
    MessageManager::SendMessage({TavrenMessageType::OnConditionViolate, {CurrentLevel().ConditionType(), position}});
}

void LogItemUsed(int itemId) {
    FirebaseTrackings::LogEventBooster(DataController::instance->GetItemName(itemId), CurrentGame().LevelText());
}

void GainItems(int itemId, int quantity, const std::string& source) {
    DataController& data = *DataController::instance;
    data.AddItem(itemId, quantity);
    ORVController::LogResourceEarn(data.GetMaxPassedLevelToInt(), data.GetItemName(itemId), source, quantity);
}

void SpendItem(int itemId, const std::string& source) {
    DataController& data = *DataController::instance;
    data.UseItem(itemId, 1);
    ORVController::LogResourceSpend(data.GetMaxPassedLevelToInt(), data.GetItemName(itemId), source, 1);
    data.SaveData(true);
}

bool BuyItems(int itemId, int quantity, int price, const std::string& source) {
    DataController& data = *DataController::instance;
    // Tested before anything is logged or paid, so a refusal leaves no trace. A price equal to the
    // balance passes and leaves 0 rubies.
    if (data.Ruby() < price) return false;
    FirebaseTrackings::LogEventSpend(price, "ruby", "buy_item");
    data.SetRuby(data.Ruby() - price);
    ORVController::LogResourceSpend(data.GetMaxPassedLevelToInt(), "ruby", source, price);
    GainItems(itemId, quantity, source);
    return true;
}

}  // namespace game
