#pragma once

#include <optional>
#include <string>

#include "game/shop/Packs.h"

namespace game {

/// One of the 24 sale packs. Each ad class from 1 to 4 owns two slots, and each slot is offered at three levels in
/// turn: its origin pack, then two better sales.
struct SalePack {
    static constexpr int kSlots = 8;
    static constexpr int kLevels = 3;

    int slot = 0;
    int saleLevel = 0;

    /// Step 0 to 5 of a class's chain.
    static SalePack AtStep(int classifyLevel, int step);

    std::string Id() const;
    /// Every pack's id, which is also the preference that marks it as taken.
    static std::vector<std::string> AllIds();
    /// The preference that holds the start of its window.
    std::string StampKey() const { return "time_stamp_" + Id(); }
};

/// Decides which sale pack is on offer to one ad class. A window starts when its step is first examined, and again
/// once it is older than a whole cycle. A slot from which any pack was taken offers only its origin pack.
class SaleSchedule {
public:
    SaleSchedule(Packs table, int classifyLevel) : table(std::move(table)), classifyLevel(classifyLevel) {}

    /// In seconds.
    float GetPackCycleTime() const;
    /// The first open step at this UTC stamp. Stores the stamps of the steps that it examines.
    std::optional<int> FindOpenStep(double now) const;

private:
    std::vector<int> StepsInCycle() const;
    bool IsTouched(int slot) const;
    float LifeTime(const SalePack& pack) const { return table.GetPack(pack.Id()).lifeTime; }

    Packs table;
    int classifyLevel;
};

}  // namespace game
