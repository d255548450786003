/*
 * Checks a loaded kitchen in two independent passes, one over its data and one over its sprites.
 * CheckKitchen takes each station by itself and with the stations it names, then asks for every
 * dish whether some station supplies each ingredient in time. CheckKitchenArt asks for the sprites
 * that the stations and ingredients need. Both report through a FileCheck that adds to the
 * returned list, so one run shows many problems and an empty list means none were found.
 */
#include "game/kitchen/check/KitchenCheck.h"

#include "game/kitchen/KitchenArt.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/layouts/StationLayouts.h"

namespace game {

namespace {

using enum StationFamily;

/// The families that a station's "to" may name. None when it passes nothing on.
std::vector<StationFamily> TargetsOf(const StationKind& kind) {
    // These two are asked for by name because their families, Plate and Row, otherwise pass
    // nothing on.
    if (kind.name == "PizzaPlate") return {Oven};
    if (kind.name == "AsparagusIngredientPlate") return {Plate};
    switch (kind.family) {
        case Cooker:
        case AddOn:
        case Shaker:
        case Supply:
        case Topping: return {Plate};
        case Batch: return {Plate, Row};
        case Holder: return {Cooker, AddOn, Batch};
        default: return {};
    }
}

size_t SlotsNeeded(const StationKind& kind) {
    // This kind needs more places than the rest of its family: with a top level of 3 that makes 5
    // slots instead of 3.
    if (kind.name == "YakitoriServePlateController") return 2 * UpgradeData::kTopLevel - 1;
    return kind.family == Dispenser || kind.family == Row ? UpgradeData::kTopLevel : 0;
}

bool IsOfFamily(const KitchenData& kitchen, const std::string& name, const std::vector<StationFamily>& families) {
    // A name that no station has gives false, so a misspelt link is reported like one to the wrong
    // family.
    const StationData* station = kitchen.FindStation(name);
    return station && std::ranges::count(families, station->kind->family) > 0;
}

void CheckLinks(const KitchenData& kitchen, const StationData& station, const std::string& at, const FileCheck& check) {
    const std::vector<StationFamily> targets = TargetsOf(*station.kind);
    // The link is checked both ways: a kind without targets must leave "to" empty, and a kind with
    // targets must name a station of a fitting family. A Topping has to name a Plate, for
    // instance, and a bin must name nothing.
    check.Expect(targets.empty() ? station.to.empty() : IsOfFamily(kitchen, station.to, targets), at + "to",
                 "a {} cannot pass food to \"{}\"", station.kind->name, station.to);
    check.Expect(station.holder.empty() || IsOfFamily(kitchen, station.holder, {Holder}), at + "holder",
                 "\"{}\" is no holder", station.holder);
    for (const std::string& name : station.after) {
        check.Expect(IsOfFamily(kitchen, name, {Topping}), at + "after", "\"{}\" is no topping", name);
    }
    if (station.kind->family != Cooker && station.kind->family != AddOn) return;
    // Both the station and the food must match: a holder that hands this cooker some other food
    // does not count.
    const auto feedsIt = [&](const StationData& other) {
        return other.to == station.name && other.foodId == station.foodId;
    };
    check.Expect(std::ranges::any_of(kitchen.stations, feedsIt), at + "food", "no holder feeds it this");
}

void CheckStation(const KitchenData& kitchen, const StationData& station, const std::string& at,
                  const FileCheck& check) {
    const StationFamily family = station.kind->family;
    // Compares addresses, not contents: of two stations that share a name, the lookup by name
    // gives one, and the other fails here. `station` must therefore be the element of
    // kitchen.stations itself, not a copy.
    check.Expect(kitchen.FindStation(station.name) == &station, at + "name", "\"{}\" is used twice", station.name);
    check.Expect(station.layout.empty() || IsLayoutName(station.layout), at + "layout", "no layout is called \"{}\"",
                 station.layout);
    check.Expect((family == Fountain ? station.baseSize : station.size) != Vec2{},
                 at + (family == Fountain ? "baseSize" : "size"), "nothing could be tapped");
    check.Expect(station.slots.size() >= SlotsNeeded(*station.kind), at + "slots", "expected {}",
                 SlotsNeeded(*station.kind));
    if (family == Cooker || family == AddOn || family == Oven || family == Fountain || family == Plate) {
        // The places must do for the highest upgrade: counts of 1, 2 and 3 need three places in
        // "at", even if the player starts with one unit.
        const int most = std::ranges::max(kitchen.restaurant.RequireMachine(station.machineId).machineCounts);
        check.Expect(std::ssize(station.at) >= most, at + "at", "expected {} places, one for each unit", most);
    }
    CheckLinks(kitchen, station, at, check);
}

/// The level from which a station brings its food into play.
int ReadyFrom(const KitchenData& kitchen, const StationData& station) {
    // A station without a machine, or a "to" that names none, counts as 0, which means ready from
    // the start. The later of the two unlocks wins: a cooker from level 5 that feeds a plate from
    // level 2 is ready from 5.
    const auto unlock = [&](const StationData* each) {
        return each && each->machineId ? kitchen.restaurant.RequireMachine(each->machineId).unlock : 0;
    };
    return std::max(unlock(&station), unlock(kitchen.FindStation(station.to)));
}

void CheckDish(const KitchenData& kitchen, const FoodBaseAsset& dish, const std::string& at, const FileCheck& check) {
    constexpr size_t kMostIngredients = 4;
    const std::vector<int>& ids = dish.ingredientIds;
    if (!check.Expect(!ids.empty() && ids.size() <= kMostIngredients, at, "expected one to four ingredients")) return;
    int orderedFrom = 0;
    // A dish can be ordered once its last ingredient is unlocked: unlocks of 1, 4 and 7 give level
    // 7, and all its suppliers must be ready by then.
    for (const int id : ids) orderedFrom = std::max(orderedFrom, kitchen.restaurant.RequireIngredient(id).unlock);
    for (const int id : ids) {
        const auto suppliesIt = [&](const StationData& station) {
            const StationFamily family = station.kind->family;
            // The first ingredient is the base of the dish and must come from a station that does
            // not top; the others must come from one that does. In a dish of ids 10 and 20, a
            // Cooker may supply 10 but not 20, and a Topping the reverse. A Row tops when it
            // passes its food on. A Holder never counts, as it just feeds other stations.
            const bool tops = family == Topping || family == AddOn || (family == Row && !station.to.empty());
            return station.foodId == id && family != Holder && tops == (id != ids[0]) &&
                   ReadyFrom(kitchen, station) <= orderedFrom;
        };
        check.Expect(std::ranges::any_of(kitchen.stations, suppliesIt), at, "nothing supplies {} in level {}",
                     kitchen.restaurant.GetIngredientName(id), orderedFrom);
    }
}

}  // namespace

Problems CheckKitchen(const KitchenData& kitchen) {
    Problems problems;
    const FileCheck check(KitchenFile(kitchen.restaurant.id), problems);
    for (size_t i = 0; i < kitchen.stations.size(); ++i) {
        CheckStation(kitchen, kitchen.stations[i], fmt::format("stations[{}].", i), check);
    }
    const auto isBin = [](const StationData& station) { return station.kind->family == Bin; };
    check.Expect(std::ranges::count_if(kitchen.stations, isBin) == 1, "stations", "expected one bin");
    for (size_t i = 0; i < kitchen.dishes.size(); ++i)
        CheckDish(kitchen, kitchen.dishes[i], fmt::format("dishes[{}]", i), check);
    return problems;
}

Problems CheckKitchenArt(const KitchenData& kitchen) {
    const int id = kitchen.restaurant.id;
    Problems problems;
    const FileCheck room(fmt::format("art/kitchens/{}/room.svg", id), problems);
    // The backdrop above the counter's edge and the counter below it reach every edge of the widest and tallest
    // display that shows scenery.
    const Vec2 half = kBackdropSize / 2;
    // Each rectangle is given by its lower left and upper right corners, with y = 0 at the
    // counter's edge. For a backdrop size of 20 by 12, the backdrop must cover (-10, 0) to (10, 6)
    // and the counter (-10, -6) to (10, 0).
    const std::pair<const char*, Rect> rooms[] = {{"backdrop", {{-half.x, 0}, half}},
                                                  {"counter", {-half, {half.x, 0}}}};
    for (const auto& [name, reach] : rooms) {
        const std::string sprite = fmt::format("kitchens/{}/room/{}", id, name);
        const Sprite* drawn = HasSprite(sprite) ? GetSprite(sprite) : nullptr;
        room.Expect(drawn != nullptr, name, "not drawn");
        // The overlap equals `reach` exactly when the sprite covers all of it; art that goes
        // further still passes.
        if (drawn) room.Expect(drawn->bounds.Intersect(reach) == reach, name, "does not reach the display's edges");
    }
    const FileCheck items(fmt::format("art/kitchens/{}/items.svg", id), problems);
    const auto need = [&](const std::string& stem, int level = 1) {
        items.Expect(FindKitchenSprite(id, stem, level), stem, "not drawn");
    };
    need("icon");
    for (const IngredientArt& ingredient : kitchen.ingredients) need(ingredient.stem + "_layer");
    for (const StationData& station : kitchen.stations) {
        const StationFamily family = station.kind->family;
        // These show the ingredient itself, so they need its picture. Other stations need their
        // own, at the level in the restaurant's record. The bin is left out because
        // TrashBinController falls back to common art.
        if (family == Holder || family == Topping || family == Supply) {
            need(kitchen.Ingredient(station.foodId).stem);
        } else if (family != Bin) {
            need(station.stem, kitchen.restaurant.RequireMachine(station.machineId).level);
        }
        // These four kinds also need a picture of their food in its raw state.
        if (family == Cooker || family == AddOn || family == Oven || family == Fountain) {
            need(kitchen.Ingredient(station.foodId).stem + "_raw");
        }
    }
    return problems;
}

}  // namespace game
