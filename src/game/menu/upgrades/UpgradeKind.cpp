/*
 * Answers the questions of an upgrade tab by forwarding them to DataController, once for machines
 * and once for ingredients. The two implementations hold no state beyond their constant strings
 * and message type, so each answer follows the current restaurant and save. The shared rules at
 * the end, for names, the top level and what gold can buy, are built only on those virtual
 * answers.
 */
#include "game/menu/upgrades/UpgradeKind.h"

#include "engine/text/Localization.h"
#include "game/data/DataController.h"
#include "game/kitchen/KitchenArt.h"

namespace game {

namespace {

DataController& Data() {
    return DataController::Instance();
}

std::vector<int> IdsOf(const auto& records) {
    std::vector<int> ids;
    ids.reserve(records.size());
    for (const auto& record : records) ids.push_back(record.id);
    return ids;
}

// A constexpr constructor lets the object be initialized at compile time, so kMachines can be used
// by other static initializers without regard to their order.
const struct Machines final : UpgradeKind {
    constexpr Machines()
        : UpgradeKind("Machine", "upgrade_machine", "unlock_machin_panel_message",
                      TavrenMessageType::OnUpgradeMachine) {}

    std::vector<int> Ids() const override { return IdsOf(Data().CurrentRestaurant().machines); }
    bool IsUnlocked(int id) const override { return Data().IsMachineUnlocked(id); }
    int Level(int id) const override { return Data().GetMachineLevel(id); }
    void SetLevel(int id, int level) const override { Data().SetMachineLevel(id, level); }
    int Price(int id) const override { return Data().GetMachineUpgradeCost(id); }
    int Experience(int id) const override { return Data().GetMachineUpgradeExp(id); }
    int RecommendedId() const override { return Data().GetRecommendMachineUpgradeId(); }
    // The icon depends on the level, so it has to be fetched again after SetLevel.
    std::string Picture(int id) const override { return MachineIcon(Data().CurrentRestaurant(), id, Level(id)); }
    std::string RecordName(int id) const override { return Data().GetMachineName(id); }
} machines;

const struct Ingredients final : UpgradeKind {
    constexpr Ingredients()
        : UpgradeKind("Ingredient", "upgrade_ingredient", "unlock_ingredient_panel_message",
                      TavrenMessageType::OnUpgradeIngredient) {}

    std::vector<int> Ids() const override { return IdsOf(Data().CurrentRestaurant().ingredients); }
    bool IsUnlocked(int id) const override { return Data().IsIngredientUnlocked(id); }
    int Level(int id) const override { return Data().GetIngredientLevel(id); }
    void SetLevel(int id, int level) const override { Data().SetIngredientLevel(id, level); }
    int Price(int id) const override { return Data().GetIngredientUpgradeCost(id); }
    int Experience(int id) const override { return Data().GetIngredientRewardExp(id); }
    int RecommendedId() const override { return Data().GetRecommendIngredientUpgradeId(); }
    std::string Picture(int id) const override { return IngredientIcon(Data().CurrentRestaurant(), id, Level(id)); }
    std::string RecordName(int id) const override { return Data().GetIngredientName(id); }
} ingredients;

}  // namespace

// The concrete types stay private to this namespace. Other code sees just these references, and
// since the base destructor is protected it cannot delete through them.
const UpgradeKind& kMachines = machines;
const UpgradeKind& kIngredients = ingredients;

// Builds the key from the chapter and the record's name without its spaces: in chapter 2, "Ice
// Maker" gives "res2_IceMaker". Without a translation the record's name is shown, spaces included.
std::string UpgradeKind::Name(int id) const {
    std::string key = fmt::format("res{}_{}", Data().currentChapter, RecordName(id));
    std::erase(key, ' ');
    return Localization::Has(key) ? Localization::Get(key) : RecordName(id);
}

bool UpgradeKind::IsAtTop(int id) const {
    return Level(id) >= UpgradeData::kTopLevel;
}

// The order matters: the price of a next upgrade is asked for only when the item is unlocked and
// below the top level. A price equal to the player's gold counts as affordable. Rubies are left
// out here.
bool UpgradeKind::IsAffordable(int id) const {
    return IsUnlocked(id) && !IsAtTop(id) && Price(id) <= Data().Gold();
}

bool UpgradeKind::IsUpgradeAvailable() const {
    const std::vector<int> ids = Ids();
    return std::any_of(ids.begin(), ids.end(), [this](int id) { return IsAffordable(id); });
}

}  // namespace game
