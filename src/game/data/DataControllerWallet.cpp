/*
 * Changes the player's balances and timed perks in `gameData`. The gold and ruby setters emit
 * `onDataChange` but do not call `SaveData` themselves, whereas those for experience and energy
 * do. Timers are kept as a start stamp plus a duration in seconds, and what is left is worked out
 * from the UTC clock when asked.
 */
#include "game/achievements/AchivementController.h"
#include "game/data/DataController.h"
#include "game/frame/MessageManager.h"
#include "platform/Services.h"
#include "platform/outside/Device.h"

// What the player holds: money, experience, energy, items, and the clocks that go with them.
namespace game {
namespace {

constexpr int kTesterRubies = 200;
constexpr int kTopPbLevel = DataController::pbStorageMilestone.size();

}  // namespace

void DataController::SetGold(int value) {
    // The message carries the difference, so it has to be built before the old amount is
    // overwritten.
    MessageManager::SendMessage({TavrenMessageType::OnCoinChange, {value - gameData.gold}});
    gameData.gold = value;
    AchivementController::AddAchivementProgress(AchivementID::Achivement_16, 1);
    onDataChange.Emit();
}

void DataController::SetRuby(int value) {
    gameData.ruby = value;
    onDataChange.Emit();
}

void DataController::SetExperience(int value) {
    gameData.xp = value;
    onDataChange.Emit();
    SaveData(false);
}

int DataController::MaxEnergy() {
    return std::max(0, Prefs().GetInt(kMaxEnergyKey, kDefaultMaxEnergy));
}

void DataController::SetEnergy(int value) {
    // The tests below use the value before it is clamped. With a cap of 5, going from 5 to 4
    // starts the refill clock, while going from 4 to 3 leaves it running.
    const int cap = MaxEnergy();
    // A refill that is already running keeps counting from its start.
    if (value > cap || (gameData.energy == cap && value == cap - 1)) gameData.energyTimeStamp = UtcStamp();
    gameData.energy = std::clamp(value, 0, cap);
    SaveData(false);
}

void DataController::IncreaseOneEnergy() {
    gameData.energy = std::clamp(gameData.energy + 1, 0, MaxEnergy());
}

void DataController::AddUnlimitedEnergy(int minutes) {
    // Only a total of zero takes a new stamp, so further minutes extend the running period: 30 and
    // then 15 give 2700 seconds from the first stamp.
    if (gameData.unlimitedEnergyTime == 0) gameData.unlimitedEnergyTimeStamp = UtcStamp();
    gameData.unlimitedEnergyTime += minutes * 60;
}

bool DataController::IsUnlimitedEnergy() const {
    // A clock set back to before the stamp counts as no time passed, so it cannot add to the
    // period.
    return gameData.unlimitedEnergyTime > std::max(0.0, UtcStamp() - gameData.unlimitedEnergyTimeStamp);
}

void DataController::StartIceCreamClockIfUnset() {
    // Zero means that the clock was never started. Both getters come through here, so whichever is
    // called first sets stamp and duration together.
    if (gameData.IceCreamTimeStamp != 0) return;
    gameData.IceCreamTimeStamp = UtcStamp();
    gameData.IceCreamTimeDuration = GameData::kIceCreamPeriod;
}

double DataController::IceCreamTimeStamp() {
    StartIceCreamClockIfUnset();
    return gameData.IceCreamTimeStamp;
}

int DataController::IceCreamDuration() {
    StartIceCreamClockIfUnset();
    return gameData.IceCreamTimeDuration;
}

int DataController::PbLevel() {
    // A save without this member reads as 0, which becomes level 1 in the record too.
    if (gameData.pbLevel == 0) gameData.pbLevel = 1;
    return std::clamp(gameData.pbLevel, 1, kTopPbLevel);
}

void DataController::SetPbLevel(int value) {
    gameData.pbLevel = std::clamp(value, 1, kTopPbLevel);
}

void DataController::UseItem(int itemId, int amount) {
    gameData.UseItem(itemId, amount);
    MessageManager::SendMessage({TavrenMessageType::OnUseItem, {itemId}});
}

std::vector<int> DataController::GetAllItemIds() const {
    std::vector<int> ids;
    for (const ItemData& item : itemsData.items) {
        // Comparing addresses lists a repeated id once, for the entry that the lookup returns.
        if (GetItemDataById(item.id) == &item) ids.push_back(item.id);
    }
    return ids;
}

bool DataController::IsTestUser() const {
    return deviceIdData.CheckDeviceId(gameData.userID) ||
           deviceIdData.CheckDeviceId(Platform().Device().Info().uniqueId);
}

void DataController::CheatRuby() {
    SetRuby(Ruby() + kTesterRubies);
    SaveData(true);
}

void DataController::RemoveRuby() {
    SetRuby(std::max(0, Ruby() - kTesterRubies));
    SaveData(true);
}

}  // namespace game
