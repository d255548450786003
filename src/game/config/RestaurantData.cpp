/*
 * Finds a restaurant's machines and ingredients by id, checks its record, and recommends the next
 * upgrade. The recommendation parses shopUpgradeProgress and compares each step with the levels in
 * the save, so it moves on as the player upgrades.
 */
#include "game/config/RestaurantData.h"

#include "game/data/DataController.h"

namespace game {
namespace {

enum class Among { All, Machines, Ingredients };

// A step counts as taken once the saved level reaches the step's level. With the path "3_2-5_2",
// item 3 at level 2 and item 5 at level 1, the answer is 5.
int FirstStepDue(const RestaurantData& restaurant, Among among) {
    const DataController& data = DataController::Instance();
    for (const auto& step : restaurant.UpgradePath()) {
        const bool isMachine = restaurant.IsMachineId(step.id);
        // Machines are skipped only when ingredients are asked for, and the rest only when
        // machines are, so All skips nothing. An id that is no machine of this restaurant is taken
        // for an ingredient.
        if (among == (isMachine ? Among::Ingredients : Among::Machines)) continue;
        if ((isMachine ? data.GetMachineLevel(step.id) : data.GetIngredientLevel(step.id)) < step.level) return step.id;
    }
    return RestaurantData::kNoUpgrade;
}

void RequireLevels(const UpgradeData& owner, const char* field, size_t count) {
    // The owner's id goes into the message, because many machines and ingredients share the same
    // field names.
    RequireEntries(fmt::format("{} of {}", field, owner.id), count, UpgradeData::kTopLevel);
}

void RequireUpgrades(const UpgradeData& owner) {
    RequireLevels(owner, "upgradePrices", owner.upgradePrices.size());
    RequireLevels(owner, "rewardExps", owner.rewardExps.size());
}

}  // namespace

const MachineData& RestaurantData::RequireMachine(int machineId) const {
    if (const MachineData* machine = GetMachine(machineId)) return *machine;
    throw std::out_of_range(fmt::format("Restaurant {} has no machine {}", id, machineId));
}

const IngredientData& RestaurantData::RequireIngredient(int ingredientId) const {
    if (const IngredientData* ingredient = GetIngredient(ingredientId)) return *ingredient;
    throw std::out_of_range(fmt::format("Restaurant {} has no ingredient {}", id, ingredientId));
}

std::vector<RestaurantData::UpgradeStep> RestaurantData::UpgradePath() const {
    std::vector<UpgradeStep> path;
    // SplitText would give one empty piece for an empty text, and ParsePair would throw on it. A
    // restaurant without a path is allowed.
    if (shopUpgradeProgress.empty()) return path;
    for (const std::string_view entry : SplitText(shopUpgradeProgress, '-')) {
        // "3_2-5_1" becomes {3, 2} and {5, 1}. As "-" separates the steps, an id or level cannot
        // be negative.
        const auto [stepId, level] = ParsePair(entry);
        path.push_back({stepId, level});
    }
    return path;
}

int RestaurantData::GetRecommendUpgradeId() const {
    return FirstStepDue(*this, Among::All);
}

int RestaurantData::GetRecommendMachineUpgradeId() const {
    return FirstStepDue(*this, Among::Machines);
}

int RestaurantData::GetRecommendIngredientUpgradeId() const {
    return FirstStepDue(*this, Among::Ingredients);
}

// TryReadTuning calls this on a freshly parsed record, so a throw here makes it turn down the
// whole text.
void RestaurantData::Check() const {
    RequireEntries("levelProgressLock", levelProgressLock.size(), 1);
    // Called only for its throw on a malformed step; the steps themselves are dropped.
    UpgradePath();
    for (const MachineData& machine : machines) {
        RequireUpgrades(machine);
        RequireLevels(machine, "machineCounts", machine.machineCounts.size());
        // The getters pick an entry by upgrade level, so each table needs one for every level up
        // to the top.
        RequireLevels(machine, "workTimes", machine.workTimes.size());
    }
    for (const IngredientData& ingredient : ingredients) {
        RequireUpgrades(ingredient);
        RequireLevels(ingredient, "golds", ingredient.golds.size());
    }
}

}  // namespace game
