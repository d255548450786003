/*
 * Walks the shipped restaurants and gathers the problems of their records, kitchens and levels in
 * one list. ShippedRestaurants finds the ids by probing for record files, and CheckAllContent runs
 * CheckRestaurant on each. The map of owners is shared across that loop, since ids must be unique
 * over all restaurants, machines and ingredients together.
 */
#include "game/kitchen/check/ContentCheck.h"

#include <map>

#include "engine/assets/Assets.h"
#include "game/config/LevelData.h"
#include "game/kitchen/check/KitchenCheck.h"
#include "game/kitchen/check/LevelCheck.h"

namespace game {

namespace {

/// `owners` remembers where each id was first seen: the save and the upgrade path tell things apart by id alone.
void CheckRecord(const RestaurantData& restaurant, std::map<int, int>& owners, Problems& problems) {
    const FileCheck check(RestaurantFile(restaurant.id), problems);
    const auto checkAll = [&](const auto& records, const char* list) {
        for (size_t i = 0; i < records.size(); ++i) {
            const UpgradeData& record = records[i];
            // emplace leaves an existing entry as it is, so `owner` points at the first restaurant
            // that used the id. If restaurants 1 and 4 both use id 20, the problem is noted for 4
            // and names 1.
            const auto [owner, isNew] = owners.emplace(record.id, restaurant.id);
            const std::string at = fmt::format("{}[{}].", list, i);
            check.Expect(isNew, at + "id", "{} is taken in restaurant {}", record.id, owner->second);
            check.Expect(record.level >= 1 && record.level <= UpgradeData::kTopLevel, at + "level",
                         "must be written out, as 1 to 3");
        }
    };
    checkAll(restaurant.machines, "machines");
    checkAll(restaurant.ingredients, "ingredients");
}

void CheckRestaurant(int id, std::map<int, int>& owners, Problems& problems) {
    const auto add = [&problems](const Problems& more) { problems.insert(problems.end(), more.begin(), more.end()); };
    const KitchenData& kitchen = KitchenData::Load(id);
    CheckRecord(kitchen.restaurant, owners, problems);
    add(CheckKitchen(kitchen));
    // The last entry of levelProgressLock is the number of the last level, so every level from 1
    // up to it must have a file.
    for (int level = 1; level <= kitchen.restaurant.levelProgressLock.back(); ++level) {
        const auto text = App().GetAssets().ReadText(LevelFile(id, level));
        add(text ? CheckLevel(*text, id, level) : Problems{LevelFile(id, level) + ": the file is missing"});
    }
}

}  // namespace

std::vector<int> ShippedRestaurants() {
    std::vector<int> ids;
    for (const int first : {1, kFirstEventChapter}) {
        // Each run of ids ends at the first number without a record file, so the numbering must
        // have no gaps: with 1, 2 and 4 present, 4 is not found.
        for (int id = first; App().GetAssets().ReadText(RestaurantFile(id)); ++id) ids.push_back(id);
    }
    return ids;
}

Problems CheckAllContent() {
    Problems problems;
    std::map<int, int> owners;
    for (const int id : ShippedRestaurants()) {
        // Caught per restaurant: a record or kitchen that throws ends the checks of that
        // restaurant, while the problems already noted stay and the next restaurant is still
        // checked.
        try {
            CheckRestaurant(id, owners, problems);
        } catch (const std::runtime_error& unreadable) {
            problems.emplace_back(unreadable.what());
        }
    }
    return problems;
}

}  // namespace game
