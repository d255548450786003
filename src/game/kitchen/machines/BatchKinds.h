/*
 * Describes machine kinds purely as settings for BatchMachine, with no overrides. Traits left out
 * keep their defaults: started by a tap, only while a plate has room, with 0.1 seconds between
 * work and plating.
 */
#pragma once

#include "game/kitchen/machines/BatchMachine.h"

namespace game {

// The kinds that follow the batch cycle, each with what sets it apart.

struct FrenchFriedMachine : BatchMachine {
    // The batch is plated within OnWorkDone itself, with no wait in the completed state.
    explicit FrenchFriedMachine(const StationData& data) : BatchMachine(data, {.readySeconds = BatchTraits::kAtOnce}) {}
};

struct IceCreamMachine : BatchMachine {
    explicit IceCreamMachine(const StationData& data) : BatchMachine(data, {}) {}
};

struct CurryMachine : BatchMachine {
    // A tap starts it even with every plate full.
    explicit CurryMachine(const StationData& data) : BatchMachine(data, {.needsRoom = false}) {}
};

struct GreenTeaMachine : BatchMachine {
    explicit GreenTeaMachine(const StationData& data) : BatchMachine(data, {.start = BatchTraits::Start::Itself}) {}
};

struct KachangMachine : BatchMachine {
    explicit KachangMachine(const StationData& data) : BatchMachine(data, {.start = BatchTraits::Start::Itself}) {}
};

struct SoupMachine : BatchMachine {
    explicit SoupMachine(const StationData& data)
        : BatchMachine(data, {.start = BatchTraits::Start::Itself, .firstDelay = 0.1f}) {}
};

struct YakitoriMachineController : BatchMachine {
    // A wait of 0 runs out on the first call of WhileCompleted, which then plates the batch.
    explicit YakitoriMachineController(const StationData& data)
        : BatchMachine(data, {.start = BatchTraits::Start::Holder, .readySeconds = BatchTraits::kNextFrame}) {}
};

struct TakoyakiMachineController : BatchMachine {
    // It can be filled with no room on the plates. Its plates stay hidden until the machine is
    // unlocked; then as many are out as it has levels.
    explicit TakoyakiMachineController(const StationData& data)
        : BatchMachine(data, {.start = BatchTraits::Start::Holder,
                              .needsRoom = false,
                              .readySeconds = BatchTraits::kNextFrame,
                              .hasCookingSound = false,
                              .chimesTwice = true,
                              .plating = BatchTraits::Plating::ByLevelOnceReached}) {}
};

struct MisoMachineController : BatchMachine {
    // Unlike TakoyakiMachineController, it sets out plates by level without asking whether the
    // machine is unlocked.
    explicit MisoMachineController(const StationData& data)
        : BatchMachine(data, {.start = BatchTraits::Start::Holder,
                              .needsRoom = false,
                              .readySeconds = BatchTraits::kNextFrame,
                              .hasCookingSound = false,
                              .chimesTwice = true,
                              .plating = BatchTraits::Plating::ByLevel}) {}
};

}  // namespace game
