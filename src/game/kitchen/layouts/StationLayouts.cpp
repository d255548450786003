/*
 * Picks the layout components for a station from its kind and from the layout name in its data.
 * AddLayouts first adds what the kind calls for, then looks the name up in kLayouts. The classes
 * defined here are layouts that differ from the shared ones in their base or their locks.
 */
#include "game/kitchen/layouts/StationLayouts.h"

#include <map>

#include "game/kitchen/KitchenArt.h"
#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/layouts/MultiMachineController.h"
#include "game/kitchen/layouts/PlateLayouts.h"

namespace game {

namespace {

/// Shows every unit that the player lacks under a padlock.
class GrillMachineController : public MultiMachineController {
public:
    using MultiMachineController::MultiMachineController;

protected:
    // The inherited OnCreated is not called, as it would add a second lock at place 0 when the
    // count is 0.
    void OnCreated() override {
        const int count = UnitsInPlay(data.machineId);
        SetUp(count, "_base");
        // With one unit in play and three places, locks go to places 1 and 2.
        for (size_t unit = count; unit < data.at.size(); ++unit) AddLock(unit);
    }
};

using LoMachineController = GrillMachineController;
using CroissantMachineSpriteController = GrillMachineController;

/// Draws the base that matches the number of units, rather than the upgrade level, and none while locked.
class CrepeMachineSpriteController : public StationLayout {
public:
    using StationLayout::StationLayout;

protected:
    void OnCreated() override {
        const int count = UnitsInPlay(data.machineId);
        const Sprite* base = FindKitchenSprite(CurrentKitchen().restaurant.id, data.stem + "_base", count);
        AddBase("Base").Add<Image>().SetSprite(count > 0 ? base : nullptr);
        ShowFirst(Units(), count);
    }
};

/// A juicer needs nothing beyond what every machine has.
using OrangeJuiceMachine = MultiMachineController;

// Wraps each layout type in a function of the same signature, so that one table can hold them all.
template <class Layout>
void Add(Node& group, const StationData& station) {
    group.Add<Layout>(station);
}

using Adder = void (*)(Node&, const StationData&);

const std::map<std::string_view, Adder> kLayouts{
    {"AlignPlatePosition", Add<AlignPlatePosition>},
    {"CrepeMachineSpriteController", Add<CrepeMachineSpriteController>},
    {"CroissantMachineSpriteController", Add<CroissantMachineSpriteController>},
    {"GrillMachineController", Add<GrillMachineController>},
    {"LoMachineController", Add<LoMachineController>},
    {"MultiMisoMachine", Add<MultiMisoMachine>},
    {"OrangeJuiceMachine", Add<OrangeJuiceMachine>},
};

}  // namespace

void AddLayouts(Node& group, const StationData& station) {
    if (station.kind->IsPlate()) {
        group.Add<PlateLevelController>(station);
    } else if (station.kind->family == StationFamily::Fountain) {
        group.Add<MultiWaterMachine>(station);
    } else if (station.kind->IsMachine() && station.layout.empty()) {
        // A named layout replaces this one, so that two controllers do not both set up the same
        // units.
        group.Add<MultiMachineController>(station);
    }
    // The name must be a key of kLayouts, because at() throws on an unknown one; IsLayoutName
    // tells beforehand. A plate station keeps its PlateLevelController and gets the named layout
    // besides.
    if (!station.layout.empty()) kLayouts.at(station.layout)(group, station);
}

bool IsLayoutName(std::string_view name) {
    return kLayouts.contains(name);
}

}  // namespace game
