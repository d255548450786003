/*
 * Implements what the main store and the event store share: reading and writing the record, and
 * answering questions about progress in a restaurant. A store must be filled by `ReadSave` or
 * `StartNewSave` before `WriteSave` will write. The main record can carry copies of claim marks
 * from the preferences, so that a prize and the mark of its claim are stored in one write.
 * Progress is worked out from the level states, where 0 means not won, and the unlocks, keys and
 * next level follow from that.
 */
#include "game/data/GameStore.h"

#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/data/SaveFile.h"
#include "platform/Hash.h"
#include "platform/Services.h"

namespace game {
namespace {

constexpr int kLevelsWithoutRecord = 10;
constexpr float kEasyWorkFactor = 0.7f;
constexpr float kHardWorkFactor = 1.15f;
constexpr float kEasyValueFactor = 1.5f;

// Counted in hex digits, so 64 bits of the hash. Another length would make the digests in existing
// saves stop matching.
constexpr size_t kDigestLength = 16;

std::string DigestOf(const std::vector<std::string>& keys) {
    std::string names;
    // The line break keeps the names apart, as "ab", "c" and "a", "bc" would otherwise give the
    // same digest. The order of the keys matters too.
    for (const std::string& key : keys) names += key + '\n';
    return platform::Sha256Hex(names).substr(0, kDigestLength);
}

/// The marks as the preferences hold them now.
ClaimMarks TakeMarks(const std::vector<std::string>& keys) {
    ClaimMarks marks{.kept = DigestOf(keys)};
    for (const std::string& key : keys) {
        const platform::Preferences::Value* value = Prefs().Find(key);
        // A key that is unset, or holds neither a number nor a text, goes into neither map.
        if (const int* number = value ? std::get_if<int>(value) : nullptr) {
            marks.ints.emplace(key, *number);
        } else if (const std::string* text = value ? std::get_if<std::string>(value) : nullptr) {
            marks.texts.emplace(key, *text);
        }
    }
    return marks;
}

/// The save is believed over the preferences, as it is the write that holds the prizes. Only a save that kept the
/// same marks says which were not set: in one from a game that kept fewer, those it lacks stay as the preferences have
/// them.
void PutBack(const ClaimMarks& marks, const std::vector<std::string>& keys) {
    if (marks.kept == DigestOf(keys)) {
        for (const std::string& key : keys) {
            if (!marks.ints.contains(key) && !marks.texts.contains(key)) Prefs().DeleteKey(key);
        }
    }
    for (const auto& [key, value] : marks.ints) Prefs().SetInt(key, value);
    for (const auto& [key, value] : marks.texts) Prefs().SetString(key, value);
}

}  // namespace

// By default a store guards no marks, and `WriteSave` then encodes the record without any. The
// list is static because a reference to it is returned.
const std::vector<std::string>& GameStore::GuardedMarks() const {
    static const std::vector<std::string> none;
    return none;
}

GameStore::GameStore(const char* fileName) : dataPath(Platform().DataFolder() / fileName) {}

GameStore& GameStore::For(int chapter) {
    if (chapter >= kFirstEventChapter) return EventDataController::Instance();
    return DataController::Instance();
}

bool GameStore::ReadSave() {
    std::filesystem::path aside;
    std::optional<ClaimMarks> marks;
    auto stored = ReadSaveFile(dataPath, &aside, &marks);
    // Noted even when the read failed, before the early return. A failed read leaves `gameData`
    // and `isLoaded` as they were.
    if (!aside.empty()) keptAside = aside.filename().string();
    if (!stored) return false;
    stored->UpdateGameData(Content());
    gameData = std::move(*stored);
    if (marks) PutBack(*marks, GuardedMarks());
    // Set last, as it is what allows `WriteSave` to replace the file.
    isLoaded = true;
    return true;
}

bool GameStore::WriteSave() const {
    // Before the load the record is blank, and must not take the place of the player's.
    if (!isLoaded) return false;
    const std::vector<std::string>& guarded = GuardedMarks();
    // Taken at the moment of writing, so that the marks match the prizes in the same record.
    const ClaimMarks marks = TakeMarks(guarded);
    const bool isWritten =
        platform::WriteFileOrKeep(dataPath, EncodeSave(gameData, guarded.empty() ? nullptr : &marks));
    // Follows the write of the record, and runs even if that write failed.
    Prefs().Save();
    return isWritten;
}

// Replaces the record in memory only. As it also counts as loaded, the next `WriteSave` puts it in
// place of the file.
void GameStore::StartNewSave() {
    gameData = GameData(Content(), DataController::UtcStamp());
    gameData.TimeOffline = DataController::LocalStamp();
    isLoaded = true;
}

const RestaurantData& GameStore::RequireRestaurant(int id) const {
    if (const RestaurantData* restaurant = GetRestaurantById(id)) return *restaurant;
    throw std::out_of_range(fmt::format("There is no restaurant {}", id));
}

std::string GameStore::GetGamePlayScene(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    return restaurant ? restaurant->sceneName : "";
}

const std::vector<int>& GameStore::GetLevelProgressUnlock(int chapter) const {
    return RequireRestaurant(chapter).levelProgressLock;
}

int GameStore::GetTotalLevelsPerRestaurant(int chapter) const {
    const RestaurantData* restaurant = GetRestaurantById(chapter);
    // The last entry of the list is the number of levels, so a restaurant's list must not be
    // empty.
    return restaurant ? restaurant->levelProgressLock.back() : kLevelsWithoutRecord;
}

// Searches down from the last level, so gaps below the highest win do not matter. The result is 1
// both when only level 1 was won and when nothing was.
int GameStore::GetHighestLevel(int chapter) {
    for (int level = GetTotalLevelsPerRestaurant(chapter); level > 1; --level) {
        if (GetLevelState(chapter, level) > 0) return level;
    }
    return 1;
}

// Finds the first level whose state is not above that of the last level. States 1, 1, 0 give level
// 3. Once the last level is won, a new pass begins: 2, 1, 1 gives level 2, and 1, 1, 1 gives level
// 1. The loop ends at the last level at the latest, since its state is not above itself, which is
// why an empty restaurant returns early.
int GameStore::GetNextLevel(int chapter) {
    const int total = GetTotalLevelsPerRestaurant(chapter);
    if (total < 1) return 1;
    const int lastState = GetLevelState(chapter, total);
    int level = 1;
    while (GetLevelState(chapter, level) > lastState) ++level;
    return level;
}

// Picks the first level whose key is still to be earned; with all keys granted, it falls back to
// the next level to play.
int GameStore::GetFocusKeyLevel(int chapter) {
    for (int level = 1; level <= GetTotalLevelsPerRestaurant(chapter); ++level) {
        if (!IsKeyGranted(chapter, level)) return level;
    }
    return GetNextLevel(chapter);
}

bool GameStore::IsKeyGranted(int chapter, int levelId) {
    // No key comes without a win, so the records of unplayed levels need not be read.
    const int state = GetLevelState(chapter, levelId);
    return state > 0 && state >= KeyState(chapter, levelId);
}

int GameStore::GetRestaurantKeyGranted(int chapterId) {
    int keys = 0;
    for (int level = GetTotalLevelsPerRestaurant(chapterId); level >= 1; --level)
        keys += IsKeyGranted(chapterId, level);
    return keys;
}

int GameStore::GetTotalKeyGranted() {
    int keys = 0;
    for (const RestaurantData& restaurant : restaurantDatas) keys += GetRestaurantKeyGranted(restaurant.id);
    return keys;
}

int GameStore::ReachedLevel(int currentLevel) {
    const int highest = GetHighestLevel(currentChapter);
    // On a first pass the next level lies above the highest win: with 4 of 10 won, 4 is below 5.
    // After all 10 are won it starts again at 1, and the result becomes 11, past every level. The
    // test for more than 1 keeps an unplayed restaurant, where both are 1, from counting as a
    // replay.
    const bool isReplaying = highest > 1 && highest >= GetNextLevel(currentChapter);
    return std::max(currentLevel, isReplaying ? GetTotalLevelsPerRestaurant(currentChapter) + 1 : highest);
}

bool GameStore::IsMachineUnlocked(int machineId, int currentLevel) {
    return CurrentRestaurant().RequireMachine(machineId).IsUnlocked(ReachedLevel(currentLevel));
}

bool GameStore::IsIngredientUnlocked(int ingredientId, int currentLevel) {
    return CurrentRestaurant().RequireIngredient(ingredientId).IsUnlocked(ReachedLevel(currentLevel));
}

float GameStore::GetMachineWorkTime(int machineId, bool ignoreNoobMode) const {
    const float seconds = CurrentRestaurant().GetWorkTime(machineId);
    if (ignoreNoobMode || Tier() == 0) return seconds;
    // Work of 10 seconds takes about 7 on the easy tier and 11.5 on the hard one.
    return seconds * (Tier() < 0 ? kEasyWorkFactor : kHardWorkFactor);
}

int GameStore::GetFoodValue(std::span<const int> ingredientIds) const {
    int value = 0;
    for (const int id : ingredientIds) value += GetIngredientValue(id);
    // The bonus applies to the whole sum and is cut once: values 5 and 5 give 15, where raising
    // each alone would give 14. The hard tier does not change the value.
    return Tier() < 0 ? static_cast<int>(static_cast<float>(value) * kEasyValueFactor) : value;
}

}  // namespace game
