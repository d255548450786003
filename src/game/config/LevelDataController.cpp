/*
 * Reads level records through Tuning, remote text before shipped, and keeps the boosters chosen
 * for a level. GetLevelData stores what it reads in a map, LoadLevel reads anew into currentLevel,
 * and GetEventLevelData hands out a fresh copy. The two full lists are filled from the shipped
 * folders on first use and then kept. GetRecommendItemId works on currentLevel, so a level has to
 * be loaded before it is called.
 */
#include "game/config/LevelDataController.h"

#include <fmt/ranges.h>

#include "game/config/FirebaseServiceController.h"
#include "game/config/ItemType.h"
#include "game/config/ReadTuning.h"
#include "game/data/DataController.h"
#include "game/kitchen/check/LevelCheck.h"

namespace game {
namespace {

// Chapter 2 and id 7 give the key "level_2_7", which `locate` turns into the place to read from.
// Throws std::out_of_range when neither text yields a level.
LevelData ReadLevel(Tuning (*locate)(const std::string& key), int chapter, int id) {
    const std::string key = fmt::format("level_{}_{}", chapter, id);
    const Tuning tuning = locate(key);
    // Parse does not tell its callback which text it is offering, so the remote one is fetched
    // here to be compared with. With no remote value this is empty, and a shipped text that holds
    // a level does not match it.
    const std::string remote = tuning.RemoteText();
    std::optional<LevelData> level;
    tuning.Parse([&](std::string_view text) {
        // The shipped levels have passed this check before they were shipped.
        const Problems problems = text == remote ? CheckLevel(text, chapter, id) : Problems{};
        // The throw makes Parse log the first problem and go on to the shipped text, so a bad
        // remote level does not end the read.
        if (!problems.empty()) throw std::invalid_argument(problems.front());
        level = platform::FromJsonText<LevelData>(text);
    });
    if (!level) throw std::out_of_range(fmt::format("There is no {}", key));
    return std::move(*level);
}

// An empty list stands for "not read yet", so a folder that yields no level is gone through again
// on the next call.
const std::vector<LevelData>& ReadOnce(std::vector<LevelData>& levels, const std::string& folder) {
    if (!levels.empty()) return levels;
    for (const Tuning& tuning : Tuning::AllIn(folder)) {
        // A table that cannot be read is logged and left out; the others still load.
        if (auto level = TryReadTuning<LevelData>(tuning)) levels.push_back(std::move(*level));
    }
    // A directory is listed in no particular order. The pairs compare as numbers, chapter first:
    // (1, 12) comes before (2, 1), and (2, 2) before (2, 10).
    std::sort(levels.begin(), levels.end(), [](const LevelData& a, const LevelData& b) {
        return std::pair(a.chapter, a.id) < std::pair(b.chapter, b.id);
    });
    return levels;
}

void Append(std::vector<int>& ids, int id) {
    ids.push_back(id);
    Log::Debug("Boosters: {}", ids);
}

void RemoveFirst(std::vector<int>& ids, int id) {
    // Takes out one copy only: removing 5 from {5, 5} leaves {5}. An id that is not there changes
    // nothing.
    if (const auto first = std::find(ids.begin(), ids.end(), id); first != ids.end()) ids.erase(first);
}

}  // namespace

const LevelData& LevelDataController::GetLevelData(int chapter, int levelId) {
    const std::pair key(chapter, levelId);
    if (const auto known = levelsData.find(key); known != levelsData.end()) return known->second;
    // Adding to a std::map moves none of its entries, so references given out earlier stay valid.
    // If ReadLevel throws, nothing is stored and the next call tries again.
    return levelsData.emplace(key, ReadLevel(FirebaseServiceController::GetLevelData, chapter, levelId)).first->second;
}

void LevelDataController::LoadLevel(int chapter, int levelId) {
    // When ReadLevel throws, the assignment does not happen and currentLevel keeps its former
    // value.
    currentLevel = ReadLevel(FirebaseServiceController::GetLevelData, chapter, levelId);
}

LevelData LevelDataController::GetEventLevelData(int chapter, int levelId) const {
    return ReadLevel(FirebaseServiceController::GetEventLevelData, chapter, levelId);
}

const std::vector<LevelData>& LevelDataController::LoadAllLevels() {
    return ReadOnce(shippedLevels, "LevelsData");
}

const std::vector<LevelData>& LevelDataController::LoadAllEventsLevels() {
    return ReadOnce(shippedEventLevels, "Events/LevelsData");
}

void LevelDataController::AddItem(int id) {
    Append(items, id);
}

void LevelDataController::AddFreeItem(int id) {
    Append(freeItems, id);
}

void LevelDataController::RemoveItem(int id) {
    RemoveFirst(items, id);
}

void LevelDataController::RemoveFreeItem(int id) {
    RemoveFirst(freeItems, id);
}

bool LevelDataController::CheckItemActive(int id) const {
    return std::find(items.begin(), items.end(), id) != items.end();
}

void LevelDataController::ConsumeItems() {
    items.clear();
    freeItems.clear();
}

int LevelDataController::GetRecommendItemId() const {
    // Throws std::bad_optional_access when there is no current level.
    const LevelData& level = currentLevel.value();
    const DataController& data = DataController::Instance();
    // The gold objective is looked at first: a gold level that also forbids burning gets
    // Double_Coin if it is unlocked, and falls through to Anti_OverCook if not.
    if (level.ObjectiveType() == ObjectiveCode::Gold && data.IsItemUnlocked(ItemType::Double_Coin)) {
        return ItemType::Double_Coin;
    }
    if (level.ConditionType() == ConditionCode::NoBurn && data.IsItemUnlocked(ItemType::Anti_OverCook)) {
        return ItemType::Anti_OverCook;
    }
    return 0;
}

}  // namespace game
