/*
 * Holds the rules for a player's record: how a new one is filled, how an old one is fitted to
 * newer content, and how its entries are read and changed. The constructor builds one entry for
 * each thing in the content, and `UpdateGameData` uses such a fresh record as the template for a
 * loaded one. Results of attempts pass through a short window that moves the difficulty tier. The
 * player's level is not stored but worked out from the experience each time.
 */
#include "game/data/GameData.h"

#include <map>
#include <set>

#include "game/config/ItemData.h"
#include "game/config/LevelData.h"
#include "game/config/RestaurantData.h"
#include "platform/Log.h"

namespace game {
namespace {

using platform::Log;

// The codes of `gameResultRecords`.
constexpr int kNoResult = -1;
// `SaveGameResult` adds 1 to the plain code when items were used, so each code with items must
// stay one above its plain one.
constexpr int kLost = 0;
constexpr int kLostWithItems = 1;
constexpr int kWon = 5;
constexpr int kWonWithItems = 6;
// No run can be longer than this window, so it must not be smaller than any of the run lengths
// below.
constexpr size_t kResultWindow = 5;

// The runs that move the tier.
constexpr int kWinsToHarden = 5;
constexpr int kLossesToEase = 4;
constexpr int kLossesToEaseFromHard = 3;
constexpr int kAssistedLossesToEase = 3;

// The experience curve: nine cheap steps, then dear ones.
constexpr int BASE_LEVEL_TIER1 = 350;
constexpr int BASE_LEVEL_INCREASE_TIER1 = 10;
constexpr int BASE_LEVEL_TIER2 = 2051;
constexpr int BASE_LEVEL_INCREASE_TIER2 = 115;
constexpr int kFirstDearLevel = 10;

// Gives the price of leaving `level`. Level 1 costs 350 and level 9 costs 430, then level 10 jumps
// to 2051 and level 11 costs 2166.
int StepCost(int level) {
    if (level < kFirstDearLevel) return BASE_LEVEL_TIER1 + BASE_LEVEL_INCREASE_TIER1 * (level - 1);
    return BASE_LEVEL_TIER2 + BASE_LEVEL_INCREASE_TIER2 * (level - kFirstDearLevel);
}

// A place on the experience curve: the level reached, and the experience left over after paying
// for all steps up to it.
struct Standing {
    int level;
    int gained;
};

// Pays for one step after another until the rest is too small. With 750, the steps of 350 and 360
// are paid, which gives level 3 with 40 gained. An exact 350 is already level 2 with 0 gained.
Standing StandingAt(int xp) {
    Standing standing{1, xp};
    while (standing.gained >= StepCost(standing.level)) standing.gained -= StepCost(standing.level++);
    return standing;
}

/// How many of the last results in a row are among `codes`.
int RunOf(const std::vector<int>& results, std::initializer_list<int> codes) {
    // Searches from the newest result back to the first one outside `codes`; the distance covered
    // is the run. For 5, 0, 0 and the code 0 it is 2.
    const auto end = std::find_if(results.rbegin(), results.rend(), [&](int result) {
        return std::find(codes.begin(), codes.end(), result) == codes.end();
    });
    return static_cast<int>(end - results.rbegin());
}

bool IsWinning(const std::vector<int>& results, int wins) {
    return RunOf(results, {kWon, kWonWithItems}) >= wins;
}

bool IsStruggling(const std::vector<int>& results, int plainLosses) {
    // The two kinds of loss are counted as separate runs, so a loss of one kind ends a run of the
    // other.
    return RunOf(results, {kLost}) >= plainLosses || RunOf(results, {kLostWithItems}) >= kAssistedLossesToEase;
}

auto KeyOf(const auto& entry) {
    return entry.id;
}
// Level ids start again in each chapter, so a level is identified only by both numbers. This
// overload is preferred to the template above for `LevelState`.
std::pair<int, int> KeyOf(const LevelState& entry) {
    return {entry.chapterId, entry.id};
}

/// Makes `stored` the list `fresh`, each place keeping the last stored entry of its id.
template <class Entry>
void Rebuild(std::vector<Entry>& stored, std::vector<Entry> fresh) {
    // The map points into `stored`, which therefore must stay untouched until the copying is done.
    // Later duplicates overwrite earlier ones here, and stored ids that `fresh` lacks are dropped.
    std::map<decltype(KeyOf(Entry())), const Entry*> byKey;
    for (const Entry& entry : stored) byKey[KeyOf(entry)] = &entry;
    for (Entry& entry : fresh) {
        if (const auto kept = byKey.find(KeyOf(entry)); kept != byKey.end()) entry = *kept->second;
    }
    stored = std::move(fresh);
}

// Only the sizes are compared. A list at least as long as the fresh one keeps its order and its
// entries, including ids that the content no longer has.
template <class Entry>
void RebuildIfShort(std::vector<Entry>& stored, std::vector<Entry> fresh) {
    if (stored.size() < fresh.size()) Rebuild(stored, std::move(fresh));
}

// Removes levels of chapter 0 and repeated levels, of which the first stays, the one that
// `GetLevelState` reads.
void DropStrayLevels(std::vector<LevelState>& levels) {
    std::set<std::pair<int, int>> seen;
    std::erase_if(levels,
                  [&](const LevelState& level) { return level.chapterId == 0 || !seen.insert(KeyOf(level)).second; });
}

int UpgradeLevel(const std::vector<UpgradeState>& states, int id) {
    const UpgradeState* state = FindById(states, id);
    // An upgrade without an entry counts as level 1, the lowest level, and not as 0.
    return state ? state->level : 1;
}

/// Sets the level of the last entry with the id of `wanted`. If there is none, appends it and returns false.
template <class Entry>
bool SetOrAppend(std::vector<Entry>& entries, const Entry& wanted) {
    const auto last = std::find_if(entries.rbegin(), entries.rend(),
                                   [&](const Entry& entry) { return KeyOf(entry) == KeyOf(wanted); });
    if (last == entries.rend()) {
        entries.push_back(wanted);
        return false;
    }
    last->SetLevel(wanted.level);
    return true;
}

template <class Entry>
std::int64_t Total(const std::vector<Entry>& entries, int Entry::*field) {
    // The sum is 64 bits wide, so that adding many `int` fields does not overflow.
    std::int64_t total = 0;
    for (const Entry& entry : entries) total += entry.*field;
    return total;
}

}  // namespace

GameData::GameData(const SaveContent& content, double utcNow)
    : energy(kStartingEnergy),
      energyTimeStamp(utcNow),
      IceCreamTimeStamp(utcNow),
      IceCreamTimeDuration(kIceCreamPeriod),
      gameResultRecords(kResultWindow, kNoResult),
      achivementDatas(content.achievements),
      payingType("f1"),
      pbLevel(1) {
    for (const ItemData& item : content.items) itemStates.push_back({item.id});
    for (const RestaurantData& restaurant : content.restaurants) {
        for (const auto& machine : restaurant.machines) machineStates.push_back({machine.id, machine.level});
        for (const auto& each : restaurant.ingredients) ingredientStates.push_back({each.id, each.level});
    }
    for (const LevelData& level : content.levels) levelStates.push_back({level.chapter, level.id});
}

void GameData::UpdateGameData(const SaveContent& content) {
    // Only the lists of this record are used, so its stamp can be 0.
    GameData fresh(content, 0);
    RebuildIfShort(itemStates, std::move(fresh.itemStates));
    RebuildIfShort(machineStates, std::move(fresh.machineStates));
    RebuildIfShort(ingredientStates, std::move(fresh.ingredientStates));
    // Must come before the size check below, or strays could make a list that lacks levels look
    // long enough.
    DropStrayLevels(levelStates);
    RebuildIfShort(levelStates, std::move(fresh.levelStates));
    // Achievements are rebuilt even when the sizes match, so their set and order follow the
    // content while known ids keep their stored entry.
    Rebuild(achivementDatas.ListAchivementData, std::move(fresh.achivementDatas.ListAchivementData));
}

int GameData::GetItemQuantity(int itemId) const {
    const ItemState* item = FindById(itemStates, itemId);
    return item ? item->quantity : 0;
}

void GameData::AddItem(int itemId, int amount) {
    if (ItemState* item = FindById(itemStates, itemId)) {
        item->quantity += amount;
    } else {
        itemStates.push_back({itemId, amount});
    }
}

void GameData::UseItem(int itemId, int amount) {
    for (ItemState& item : itemStates) {
        // Using more than is held leaves 0: taking 3 from 2 does not go negative.
        if (item.id == itemId) item.quantity = std::max(0, item.quantity - amount);
    }
}

bool GameData::HasClaimFree(int itemId) const {
    const ItemState* item = FindById(itemStates, itemId);
    // An unknown item reads as already claimed, so that no free claim is offered for it.
    return !item || item->hasClaimFree;
}

void GameData::ClaimFree(int itemId) {
    for (ItemState& item : itemStates) {
        if (item.id == itemId) item.hasClaimFree = true;
    }
}

int GameData::GetMachineState(int machineId) const {
    return UpgradeLevel(machineStates, machineId);
}

void GameData::SetMachineState(int machineId, int level) {
    if (!SetOrAppend(machineStates, {machineId, level})) Log::Error("Cant find this machine, init a new one");
}

int GameData::GetIngredientState(int ingredientId) const {
    return UpgradeLevel(ingredientStates, ingredientId);
}

void GameData::SetIngredientState(int ingredientId, int level) {
    if (!SetOrAppend(ingredientStates, {ingredientId, level}))
        Log::Warning("Cant find this ingredient. init a new one");
}

int GameData::GetLevelState(int chapter, int levelId) {
    for (const LevelState& state : levelStates) {
        if (state.chapterId == chapter && state.id == levelId) return state.level;
    }
    // Appending can move the list, so hold no reference into `levelStates` across this call, even
    // though it looks like a plain read.
    levelStates.push_back({chapter, levelId});
    return 0;
}

void GameData::SetLevelState(int chapter, int levelId, int value) {
    if (!SetOrAppend(levelStates, {chapter, levelId, std::min(value, kTopState)})) {
        Log::Warning("Cant find this level state. Init a new one");
    }
}

bool GameData::HasRestaurantRewarded(int chapterId) const {
    return chapterId >= 1 && chapterId <= std::ssize(restaurantRewardRecords) &&
           restaurantRewardRecords[chapterId - 1] == 1;
}

void GameData::SetRestaurantRewarded(int chapterId) {
    // Skipped chapters are filled with 0: chapter 3 on an empty list gives 0, 0, 1. A chapter
    // below 1 makes `at` throw.
    if (chapterId > std::ssize(restaurantRewardRecords)) restaurantRewardRecords.resize(chapterId);
    restaurantRewardRecords.at(chapterId - 1) = 1;
}

void GameData::SaveGameResult(bool isWin, bool isUseItem) {
    // A record loaded without results has a short list, which is filled up first so that there is
    // an oldest entry to erase.
    if (gameResultRecords.size() < kResultWindow) gameResultRecords.assign(kResultWindow, kNoResult);
    gameResultRecords.erase(gameResultRecords.begin());
    gameResultRecords.push_back((isWin ? kWon : kLost) + (isUseItem ? 1 : 0));
    CalculatePlayerTier();
}

// Five wins lead to tier 1 from any tier. From -1 a single win returns to 0, and losses change
// nothing. Otherwise a run of losses lowers the tier by one step, and tier 1 needs one plain loss
// fewer. The newest loss stays in the window after a step: three plain losses bring 1 down to 0,
// and three more make the run of four that leads to -1.
void GameData::CalculatePlayerTier() {
    if (IsWinning(gameResultRecords, kWinsToHarden)) {
        playerTier = 1;
    } else if (playerTier == -1) {
        if (IsWinning(gameResultRecords, 1)) playerTier = 0;
    } else if (IsStruggling(gameResultRecords, playerTier == 1 ? kLossesToEaseFromHard : kLossesToEase)) {
        --playerTier;
        // The losses that earned this step do not count towards the next.
        std::fill(gameResultRecords.begin(), gameResultRecords.end() - 1, kNoResult);
    }
}

// Judges the window alone, with the four plain losses of the normal tier, and changes nothing.
int GameData::GetPlayerTier() const {
    if (IsWinning(gameResultRecords, kWinsToHarden)) return 1;
    return IsStruggling(gameResultRecords, kLossesToEase) ? -1 : 0;
}

int GameData::Level() const {
    return LevelAt(xp);
}

int GameData::LevelAt(int xp) {
    return StandingAt(xp).level;
}

int GameData::GetLevelUpExperience() const {
    return StepCost(Level());
}

int GameData::GetLevelRemainExperience() const {
    return StandingAt(xp).gained;
}

std::int64_t GameData::GetTotalItem() const {
    return Total(itemStates, &ItemState::quantity);
}

std::int64_t GameData::GetTotalStars() const {
    return Total(levelStates, &LevelState::level);
}

std::int64_t GameData::GetTotalIngredientLevels() const {
    return Total(ingredientStates, &UpgradeState::level);
}

std::int64_t GameData::GetTotalMachineLevels() const {
    return Total(machineStates, &UpgradeState::level);
}

}  // namespace game
