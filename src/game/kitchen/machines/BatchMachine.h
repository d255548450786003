#pragma once

#include "game/kitchen/machines/Machine.h"

namespace game {

/// How a kind departs from the batch cycle.
struct BatchTraits {
    enum class Start { Tap, Holder, Itself };
    enum class Plating { ByCount, ByLevel, ByLevelOnceReached };
    static constexpr float kAtOnce = -1;
    static constexpr float kNextFrame = 0;

    Start start = Start::Tap;
    /// It does not start while no plate has room.
    bool needsRoom = true;
    /// Between the end of the work and the plating.
    float readySeconds = 0.1f;
    /// Before the first batch of a kind that starts by itself.
    float firstDelay = 0;
    bool hasCookingSound = true;
    bool chimesTwice = false;
    /// What decides how many of its plates are out.
    Plating plating = Plating::ByCount;
};

/// The batch cycle: the machine cooks once and offers a portion to every plate. Nothing burns, and a portion that finds
/// no room is simply gone.
class BatchMachine : public Machine {
public:
    BatchMachine(const StationData& data, const BatchTraits& traits) : Machine(data), traits(traits) {}

    void OnSelect() override;
    bool FillIngredent() override;

    const BatchTraits traits;

protected:
    void OnCreated() override;
    void WhileStandby() override;
    void OnWorkDone() override;
    void WhileCompleted() override;

private:
    void ShowPlatesByLevel();
    void Distribute();
};

}  // namespace game
