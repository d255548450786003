/*
 * Describes machine kinds purely as settings for CookingMachine, with no overrides. Defaults apply
 * to what a kind leaves out: its tap area goes off once food is served, and harder-tier food burns
 * after 12 seconds.
 */
#pragma once

#include "game/kitchen/machines/CookingMachine.h"

namespace game {

// The kinds that follow the standard cycle, each with what sets it apart.

struct BreadMachine : CookingMachine {
    // Taps are off from filling until the food is done, when BackToWorkingStatus turns them on
    // again.
    explicit BreadMachine(const StationData& data)
        : CookingMachine(data, {.taps = CookingTraits::Taps::OffWhileEmptyOrWorking}) {}
};

struct SashimiMachineController : CookingMachine {
    // The motion keeps pace with the work: a work time of 4 seconds plays it at 8 / 4 = 2 times
    // its own speed.
    explicit SashimiMachineController(const StationData& data)
        : CookingMachine(
              data,
              {.taps = CookingTraits::Taps::OffWhileEmptyOrWorking, .showsShield = false, .naturalWorkSeconds = 8}) {}
};

struct CakeMachine : CookingMachine {
    explicit CakeMachine(const StationData& data) : CookingMachine(data, {}) {}
};

struct WaffleMachine : CookingMachine {
    explicit WaffleMachine(const StationData& data) : CookingMachine(data, {}) {}
};

struct StewchickenMachine : CookingMachine {
    explicit StewchickenMachine(const StationData& data) : CookingMachine(data, {}) {}
};

struct LobsterMachine : CookingMachine {
    // With 23 seconds, the harder tier gets as long as the easier one.
    explicit LobsterMachine(const StationData& data)
        : CookingMachine(data, {.hasRoundTapArea = true, .hardBurnSeconds = 23}) {}
};

struct WhippedCreamMachine : CookingMachine {
    explicit WhippedCreamMachine(const StationData& data)
        : CookingMachine(data, {.taps = CookingTraits::Taps::Always, .hasCookingSound = false, .showsShield = false}) {}
};

struct CroissantMachine : CookingMachine {
    explicit CroissantMachine(const StationData& data)
        : CookingMachine(data, {.taps = CookingTraits::Taps::Always,
                                .swellsOnTap = false,
                                .hasCookingSound = false,
                                .showsShield = false,
                                .hardBurnSeconds = 23}) {}
};

struct GrillPorkMachine : CookingMachine {
    // Its food needs a dish waiting on a plate; without one it stays in the machine.
    explicit GrillPorkMachine(const StationData& data) : CookingMachine(data, {.isAddOn = true}) {}
};

struct SausageMachine : CookingMachine {
    // A lift of 0 points out the broken condition at the machine's own position.
    explicit SausageMachine(const StationData& data) : CookingMachine(data, {.isAddOn = true, .violationLift = 0}) {}
};

}  // namespace game
