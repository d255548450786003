/*
 * Counts progress towards tiered achievements, tells which tiers can be claimed and pays them.
 * Definitions come from the tuning data into a shared object, while progress lives in the save;
 * the two are matched by the id string that NameOf builds. Game events raise CurrentValue, and
 * Claim pays the tier that idDone points at and moves it on. LoadDefaultAchievement has to run
 * before GetDefaultAchievement, which makes one entry for each loaded definition.
 */
#include "game/achievements/AchivementController.h"

#include <algorithm>

#include "game/analytics/ORVController.h"
#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/ReadTuning.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"

namespace game {
namespace {

using enum AchivementID;
constexpr int kTiers = AchivementDataDefault::kTiers;
// Achivement_0 is the last enumerator, with the value 26, so there are 27 ids.
constexpr int kIdCount = static_cast<int>(Achivement_0) + 1;

struct AchivementDataDefaults {
    std::vector<AchivementDataDefault> Achivement;

    void Fields(auto& field) { field("Achivement", Achivement); }
    // Throws on an entry with short lists, because the code that indexes Target and Reward by tier
    // 0 to 2 does not check their size.
    void Check() const {
        for (const AchivementDataDefault& entry : Achivement) {
            if (std::ssize(entry.Target) < kTiers || std::ssize(entry.Reward) < kTiers) {
                throw platform::JsonError(entry.id + " needs three targets and three rewards");
            }
        }
    }
};

// Several foods can feed one achievement: 1100 and 1105 both count for Achivement_1. A food that
// is not listed advances nothing.
constexpr std::pair<int, AchivementID> kFoods[] = {
    {1100, Achivement_1}, {1105, Achivement_1}, {1115, Achivement_1},  {1130, Achivement_1}, {1165, Achivement_1},
    {1000, Achivement_3}, {2106, Achivement_4}, {2113, Achivement_4},  {2114, Achivement_4}, {2121, Achivement_4},
    {2000, Achivement_5}, {2231, Achivement_6}, {2263, Achivement_6},  {2300, Achivement_7}, {3100, Achivement_8},
    {3111, Achivement_8}, {3112, Achivement_8}, {3125, Achivement_8},  {3126, Achivement_8}, {3216, Achivement_9},
    {3233, Achivement_9}, {3251, Achivement_9}, {3000, Achivement_10}, {3300, Achivement_11}};
constexpr std::pair<int, AchivementID> kBoosters[] = {{ItemType::Anti_OverCook, Achivement_12},
                                                      {ItemType::Double_Coin, Achivement_13},
                                                      {ItemType::Instant_Cook, Achivement_14},
                                                      {ItemType::Add_Customers, Achivement_20},
                                                      {ItemType::Add_Seconds, Achivement_21}};
constexpr std::pair<int, AchivementID> kCombos[] = {{3, Achivement_17}, {4, Achivement_18}, {5, Achivement_19}};
// Indexed by restaurant number minus one, so restaurant 1 advances Achivement_23.
constexpr AchivementID kRestaurants[] = {Achivement_23, Achivement_24, Achivement_25, Achivement_26};

std::vector<AchivementDataDefault>& Definitions() {
    return App().Shared<AchivementDataDefaults>().Achivement;
}

std::vector<AchivementData>& Entries() {
    return DataController::Instance().GetAchievementData().ListAchivementData;
}

// The enumerators start with Achivement_1 at 0, so the number in the name is one higher, and the
// remainder turns the last one into 0. Achivement_1 gives (0 + 1) % 27 = 1; Achivement_0 gives (26
// + 1) % 27 = 0.
std::string NameOf(AchivementID id) {
    return fmt::format("Achivement_{}", (static_cast<int>(id) + 1) % kIdCount);
}

// Tiers are numbered from 0 here. The start and done reports both use this name, so they refer to
// the same task.
std::string TaskName(const AchivementDataDefault& definition, int tier) {
    return fmt::format("ac_{}_{}", definition.AchivementName, tier);
}

}  // namespace

void AchivementController::LoadDefaultAchievement() {
    Definitions() = ReadTuning<AchivementDataDefaults>(FirebaseServiceController::GetAchivement()).Achivement;
}

AchivementDatas AchivementController::GetDefaultAchievement() {
    AchivementDatas progress;
    for (const AchivementDataDefault& definition : Definitions())
        progress.ListAchivementData.push_back({definition.id});
    return progress;
}

int AchivementController::GetAchivementCount() {
    return static_cast<int>(Entries().size());
}

AchivementData& AchivementController::GetAchivementData(AchivementID id) {
    const auto found = std::ranges::find(Entries(), NameOf(id), &AchivementData::id);
    // Adding an entry can move the others in memory, so a reference from an earlier call must not
    // be kept across a call that may add one.
    return found != Entries().end() ? *found : Entries().emplace_back(AchivementData{NameOf(id)});
}

const AchivementDataDefault* AchivementController::GetAchivementDataDefault(AchivementID id) {
    const auto found = std::ranges::find(Definitions(), NameOf(id), &AchivementDataDefault::id);
    // Points into the shared list, so it holds only until LoadDefaultAchievement replaces that
    // list.
    return found != Definitions().end() ? &*found : nullptr;
}

bool AchivementController::IsClaimable(AchivementID id) {
    const AchivementDataDefault* definition = GetAchivementDataDefault(id);
    if (!definition) return false;
    // Read only once a definition is known, since this call would add an entry for an undefined
    // achievement too.
    const AchivementData& entry = GetAchivementData(id);
    // idDone is the index of the next unpaid tier, and 3 means that all are paid. The counter runs
    // on across tiers: with targets 10, 50 and 100, idDone 1 and a value of 60, the second tier
    // can be claimed as 60 >= 50.
    return entry.idDone >= 0 && entry.idDone < kTiers && entry.CurrentValue >= definition->Target[entry.idDone];
}

bool AchivementController::CheckAchivementNotification() {
    for (int id = 0; id < kIdCount; ++id) {
        if (IsClaimable(static_cast<AchivementID>(id))) return true;
    }
    return false;
}

void AchivementController::Claim(AchivementID id) {
    if (!IsClaimable(id)) return;
    DataController& data = DataController::Instance();
    const AchivementDataDefault& definition = *GetAchivementDataDefault(id);
    // Yields the tier to pay and moves the entry on in one step: idDone 0 pays Reward[0] and
    // becomes 1.
    const int tier = GetAchivementData(id).idDone++;
    data.SetRuby(data.Ruby() + definition.Reward[tier]);
    LogEarned("ruby", "achivement_panel", definition.Reward[tier]);
    ORVController::TaskQuestDoneLog(data.GetMaxPassedLevelToInt(), TaskName(definition, tier));
    data.SaveData(true);
}

void AchivementController::LogStartedOnce() {
    constexpr auto kWasLogged = "Achivement_ORV";
    if (Prefs().GetInt(kWasLogged) != 0) return;
    const int level = DataController::Instance().GetMaxPassedLevelToInt();
    for (const AchivementDataDefault& definition : Definitions()) {
        for (int tier = 0; tier < kTiers; ++tier) ORVController::TaskQuestStartLog(level, TaskName(definition, tier));
    }
    // Set after the loop, so that the flag stands only once every tier has been reported.
    Prefs().SetInt(kWasLogged, 1);
}

void AchivementController::AddAchivementProgress(AchivementID id, int count) {
    int& value = GetAchivementData(id).CurrentValue;
    // A count of 0 resets Achivement_2 alone; for another id it adds nothing.
    value = id == Achivement_2 && count == 0 ? 0 : value + count;
}

void AchivementController::OnServeFood(int foodId) {
    for (const auto& [food, id] : kFoods) {
        if (food != foodId) continue;
        AddAchivementProgress(id, 1);
        AddAchivementProgress(Achivement_26, 1);
    }
}

void AchivementController::OnDoCombo(int combo) {
    for (const auto& [length, id] : kCombos) {
        // The length must match exactly: a combo of 4 advances Achivement_18 but not
        // Achivement_17.
        if (length == combo) AddAchivementProgress(id, 1);
    }
}

void AchivementController::OnWinUseItems(const std::vector<int>& itemIds) {
    for (const auto& [item, id] : kBoosters) {
        // A booster that is listed twice still counts once.
        if (std::ranges::count(itemIds, item) > 0) AddAchivementProgress(id, 1);
    }
}

void AchivementController::CheckAchivementWinAllChapter(int resId) {
    if (resId < 1 || resId > std::ssize(kRestaurants)) return;
    DataController& data = DataController::Instance();
    AchivementData& entry = GetAchivementData(kRestaurants[resId - 1]);
    if (entry.idDone >= kTiers) return;
    // CurrentValue is the number of full rounds counted so far, so each level's state must exceed
    // it. With a value of 1, a single level still at state 1 ends the check; once all are at 2 or
    // more, the value becomes 2. One call adds one round at most.
    for (int level = 1; level <= data.GetTotalLevelsPerRestaurant(resId); ++level) {
        if (data.GetLevelState(resId, level) <= entry.CurrentValue) return;
    }
    ++entry.CurrentValue;
}

}  // namespace game
