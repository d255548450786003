/*
 * Maps the "kind" names of a kitchen file to a station family and to the function that puts the
 * matching component on a node. Callers look a kind up by name or walk the whole table, then call
 * its `add` with the node and the station's data. The table is constant and lives as long as the
 * program, so spans and pointers into it stay valid.
 */
#include "game/kitchen/StationKinds.h"

#include "game/kitchen/IngredientHolder.h"
#include "game/kitchen/ToppingIngredient.h"
#include "game/kitchen/TrashBinController.h"
#include "game/kitchen/machines/BatchKinds.h"
#include "game/kitchen/machines/BunMachine.h"
#include "game/kitchen/machines/BurgerBunHolder.h"
#include "game/kitchen/machines/CookingKinds.h"
#include "game/kitchen/machines/DispenserMachine.h"
#include "game/kitchen/machines/PizzaMachine.h"
#include "game/kitchen/machines/ShakerMachine.h"
#include "game/kitchen/machines/WaterMachine.h"
#include "game/kitchen/plates/AsparagusIngredientPlate.h"
#include "game/kitchen/plates/PizzaPlate.h"
#include "game/kitchen/plates/YakitoriServePlateController.h"

namespace game {

namespace {

using enum StationFamily;

// Gives every station class a plain function of one signature, so that its address fits
// `StationKind::add`. The new component comes back as its Station base.
template <class Kind>
Station& Add(Node& unit, const StationData& data) {
    return unit.Add<Kind>(data);
}

// A new class needs its header above and a row here. The family, not the class name, decides how a
// kind is treated: "BunMachine" is a Supply, so IsMachine() is false for it, while "WineMachine"
// is a Dispenser and counts as a machine. Some names are also compared as text in
// KitchenCheck.cpp, such as "PizzaPlate", and must be changed in both places.
constexpr StationKind kKinds[] = {
    {"BreadMachine", Cooker, Add<BreadMachine>},
    {"SashimiMachineController", Cooker, Add<SashimiMachineController>},
    {"CakeMachine", Cooker, Add<CakeMachine>},
    {"WaffleMachine", Cooker, Add<WaffleMachine>},
    {"StewchickenMachine", Cooker, Add<StewchickenMachine>},
    {"LobsterMachine", Cooker, Add<LobsterMachine>},
    {"WhippedCreamMachine", Cooker, Add<WhippedCreamMachine>},
    {"CroissantMachine", Cooker, Add<CroissantMachine>},
    {"GrillPorkMachine", AddOn, Add<GrillPorkMachine>},
    {"SausageMachine", AddOn, Add<SausageMachine>},
    {"FrenchFriedMachine", Batch, Add<FrenchFriedMachine>},
    {"IceCreamMachine", Batch, Add<IceCreamMachine>},
    {"CurryMachine", Batch, Add<CurryMachine>},
    {"GreenTeaMachine", Batch, Add<GreenTeaMachine>},
    {"KachangMachine", Batch, Add<KachangMachine>},
    {"SoupMachine", Batch, Add<SoupMachine>},
    {"YakitoriMachineController", Batch, Add<YakitoriMachineController>},
    {"TakoyakiMachineController", Batch, Add<TakoyakiMachineController>},
    {"MisoMachineController", Batch, Add<MisoMachineController>},
    {"PizzaMachine", Oven, Add<PizzaMachine>},
    {"WaterMachine", Fountain, Add<WaterMachine>},
    {"RuouMachine", Dispenser, Add<RuouMachine>},
    {"WineMachine", Dispenser, Add<WineMachine>},
    {"KouchaMachineController", Shaker, Add<KouchaMachineController>},
    {"CoktailMachineController", Shaker, Add<CoktailMachineController>},
    {"BunMachine", Supply, Add<BunMachine>},
    {"BurgerBunHolder", Supply, Add<BurgerBunHolder>},
    {"ServePlateController", Plate, Add<ServePlateController>},
    {"OrangePlate", Plate, Add<OrangePlate>},
    {"PizzaPlate", Plate, Add<PizzaPlate>},
    {"AsparagusIngredientPlate", Row, Add<AsparagusIngredientPlate>},
    {"YakitoriServePlateController", Row, Add<YakitoriServePlateController>},
    {"IngredientHolder", Holder, Add<IngredientHolder>},
    {"ToppingIngredient", Topping, Add<ToppingIngredient>},
    {"TrashBinController", Bin, Add<TrashBinController>},
};

}  // namespace

std::span<const StationKind> StationKinds() {
    return kKinds;
}

const StationKind* FindStationKind(std::string_view name) {
    // Compares the whole name, with case, and stops at the first match, so a second row with the
    // same name would never be found.
    const auto* found = std::ranges::find(kKinds, name, &StationKind::name);
    return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace game
