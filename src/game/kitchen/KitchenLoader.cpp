/*
 * Builds the node tree of a restaurant's kitchen from its loaded data: factories, scenery, then a
 * group node for each station with one unit per place. The units are also listed in `Kitchen`,
 * through which stations find one another by name once the root becomes active.
 */
#include "game/kitchen/KitchenLoader.h"

#include <fmt/format.h>

#include "engine/render/Image.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/layouts/StationLayouts.h"
#include "game/level/food/FoodFactory.h"
#include "game/level/food/ProductFactory.h"

namespace game {

namespace {

// A larger depth lies farther back.
constexpr float kBackdropDepth = 50;
constexpr float kCounterDepth = 10;
constexpr float kForegroundDepth = 1;

void AddScenery(Node& root, int restaurantId, const char* name, float depth) {
    root.AddChild(name).SetZ(depth).Add<Image>(fmt::format("kitchens/{}/room/{}", restaurantId, name));
}

void AddStation(Kitchen& kitchen, const StationData& station) {
    std::string name = station.name;
    // `Kitchen::Get` searches for these names: "Toast Plate" with two places gives "ToastPlate1"
    // and "ToastPlate2" under "ToastPlateStation".
    std::erase(name, ' ');
    Node& group = kitchen.GetNode().AddChild(name + "Station");
    for (size_t i = 0; i < station.at.size(); ++i) {
        // The layouts decide which units of a machine or a set of plates come into play.
        const bool isShown = !station.kind->IsMachine() && !station.kind->IsPlate();
        Node& unit = group.AddChild(station.at.size() == 1 ? name : name + std::to_string(i + 1), isShown);
        unit.SetPosition(OnWorktop(station.at[i]));
        // Units are added in the order of `at`, and `UnitsOf` keeps it, so an ingredient tries its
        // machines in that order.
        kitchen.units.emplace_back(station.kind->add(unit, station));
    }
    AddLayouts(group, station);
}

}  // namespace

Kitchen& BuildKitchen(Node& parent, int restaurantId) {
    const KitchenData& data = KitchenData::Load(restaurantId);
    // Inactive until it is whole, so that each station finds the others when it is created.
    Node& root = parent.AddChild("Kitchen", false);
    auto& kitchen = root.Add<Kitchen>(data);
    // This factory also gets the half-built steps and lone ingredients; the product factory gets
    // just the finished dishes.
    root.Add<FoodFactory>(data.foods);
    root.AddChild("Products").Add<ProductFactory>(data.dishes);
    kitchen.foreground = root.AddChild("CanvasWorld2").SetZ(kForegroundDepth);
    AddScenery(root, restaurantId, "backdrop", kBackdropDepth);
    AddScenery(root, restaurantId, "counter", kCounterDepth);
    for (const StationData& station : data.stations) AddStation(kitchen, station);
    root.SetActive(true);
    return kitchen;
}

}  // namespace game
