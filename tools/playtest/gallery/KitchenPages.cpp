/*
 * Registers the pages of each restaurant's kitchen: its first level and its last level at each
 * upgrade in mid-play, its cookers in their different states, and a menu of dishes and icons. The
 * play and state pages go through Open, which takes a shipped level, clears its conditions and
 * opens it with a career raised to the wanted upgrade. The menu page opens no level and only
 * writes such careers to the save.
 */
#include "game/config/LevelDataController.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/machines/CookingMachine.h"
#include "playtest/bot/Autoplay.h"
#include "playtest/bot/Career.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kRestaurants[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 51, 52};
constexpr int kTop = UpgradeData::kTopLevel;

Career Upgraded(int restaurant, int upgrade) {
    Career career(KitchenData::Load(restaurant).restaurant);
    // Raises but never lowers: with an upgrade of 2, a level of 1 becomes 2 and a level of 3
    // stays.
    for (auto& [id, level] : career.upgradeLevels) level = std::max(level, upgrade);
    return career;
}

/// The last level has everything unlocked.
void Open(Session& session, int restaurant, int upgrade, bool isFirstLevel = false) {
    session.StartEmpty();
    const std::vector<LevelData> levels = ShippedLevels(restaurant);
    // A copy, so clearing the conditions below leaves the list of shipped levels as it was. The
    // list must not be empty.
    LevelData level = isFirstLevel ? levels.front() : levels.back();
    level.conditionType.assign(LevelData::kDifficulties, ConditionCode::None);
    Upgraded(restaurant, upgrade).Open(level);
}

/// Of each cooker's units, one is burned, one ready and one at work.
void ShowStates(Session& session, int restaurant) {
    Open(session, restaurant, kTop);
    int unit = 0;
    // The waits add up for the units filled earlier: the first has 10 + 9 + 1 = 20 seconds by the
    // end, the second 10 and the third 1.
    for (const float wait : {10.f, 9.f, 1.f}) {
        for (const StationData& station : KitchenData::Load(restaurant).stations) {
            const auto cookers = Find<Kitchen>()->UnitsOf<CookingMachine>(station.name);
            // A station with fewer units is passed over once they run out. Naming the class calls
            // CookingMachine's own filling even where a derived machine overrides it, unlike the
            // call for all machines below.
            if (unit < std::ssize(cookers)) cookers[unit]->CookingMachine::FillIngredent();
        }
        ++unit;
        if (unit == kTop) {
            for (Machine* machine : FindAll<Machine>()) machine->FillIngredent();
        }
        session.Wait(wait);
    }
}

/// A row of pictures, centred on the canvas.
void AddRow(Node& canvas, float y, float pitch, size_t count, const std::function<void(Node&, size_t)>& fill) {
    // Four cells at a pitch of 170 stand at -255, -85, 85 and 255. A count of 0 adds nothing, and
    // the casts keep the subtraction from wrapping around in unsigned numbers.
    for (size_t i = 0; i < count; ++i) {
        fill(canvas.AddChild("Cell").SetPosition(
                 Vec2{pitch * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), y}),
             i);
    }
}

/// The dishes as an order board shows them, at each upgrade level; then the emblem and the icons of the upgrade tabs.
void ShowMenu(Session& session, int restaurant) {
    Node& canvas = session.StartEmpty().AddCanvas("Canvas");
    canvas.AddChild("Paper").FillScreen().Add<Image>(Color::Hex(0xfff6e3));
    const KitchenData& kitchen = KitchenData::Load(restaurant);
    const RestaurantData& record = kitchen.restaurant;
    LevelDataController::Instance().currentLevel = ShippedLevels(restaurant).back();
    std::vector<std::string> icons;
    for (int upgrade = 1; upgrade <= kTop; ++upgrade) {
        // Comes before the dishes are added, because they are given no upgrade of their own, while
        // the icons below get it as an argument.
        Upgraded(restaurant, upgrade).WriteToSave();
        const auto row = static_cast<float>(upgrade);
        // With three upgrade levels the dish rows lie at 430, 270 and 110, and the icon rows at
        // -90, -250 and -410.
        AddRow(canvas, 590 - 160 * row, 170, kitchen.dishes.size(), [&](Node& cell, size_t i) {
            DishView::AddFitted(cell.SetScale(1.2f), kitchen.dishes[i].foodId, {130, 100});
        });
        icons = {RestaurantIcon(restaurant)};
        for (const MachineData& machine : record.machines) icons.push_back(MachineIcon(record, machine.id, upgrade));
        for (const IngredientData& each : record.ingredients) icons.push_back(IngredientIcon(record, each.id, upgrade));
        // Shares a width of 1880 among the icons, so 10 of them stand 188 apart. The emblem is in
        // the list from the start, so the division is never by zero. From 19 icons on, the pitch
        // falls below the cells' width of 104.
        AddRow(canvas, 70 - 160 * row, 1880.f / static_cast<float>(icons.size()), icons.size(),
               [&](Node& cell, size_t i) {
                   cell.SetSize({104, 130}).Add<Image>(icons[i]);
               });
    }
}

const Gallery::Pages pages([](Gallery& gallery) {
    constexpr float kMidPlaySeconds = 21;
    constexpr float kSlowPace = 0.6f;  // So that orders are still on the boards.
    for (const int id : kRestaurants) {
        const std::string name = fmt::format("kitchens/{}/", id);
        const auto addPlay = [&](const std::string& page, int upgrade, bool isFirstLevel) {
            // Copies the values, since the page runs after the loop and addPlay itself are gone.
            gallery.Add(name + page, [=](Session& session) {
                Open(session, id, upgrade, isFirstLevel);
                AutoplayFor(session, kMidPlaySeconds, kSlowPace);
            });
        };
        addPlay("first", 1, true);
        // An event restaurant has no upgrades.
        for (int upgrade = 1; upgrade <= (id < kFirstEventChapter ? kTop : 1); ++upgrade) {
            addPlay(fmt::format("upgrade{}", upgrade), upgrade, false);
        }
        gallery.Add(name + "states", [id](Session& session) { ShowStates(session, id); });
        gallery.Add(name + "menu", [id](Session& session) { ShowMenu(session, id); });
    }
});

}  // namespace
}  // namespace playtest
