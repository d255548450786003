/*
 * Turns an ad class and the stored window starts into the one sale step that is open now.
 * StepsInCycle picks the steps that still count, GetPackCycleTime adds up their lifetimes, and
 * FindOpenStep walks them in order against the stamps in the preferences. Taking a pack shortens
 * the cycle, because its slot then loses its two better sales.
 */
#include "game/shop/packs/SaleSchedule.h"

#include "game/Prelude.h"

namespace game {

// For class 2, step 4 gives slot 2 * 2 - 2 + 4 / 3 = 3 and level 4 % 3 = 1.
SalePack SalePack::AtStep(int classifyLevel, int step) {
    return {2 * classifyLevel - 2 + step / kLevels, step % kLevels};
}

std::string SalePack::Id() const {
    const std::string origin = ProductId(fmt::format("sale{}", slot + 1));
    return saleLevel == 0 ? origin : fmt::format("{}_sale{}", origin, saleLevel);
}

std::vector<std::string> SalePack::AllIds() {
    std::vector<std::string> ids;
    for (int slot = 0; slot < kSlots; ++slot) {
        for (int level = 0; level < kLevels; ++level) ids.push_back(SalePack{slot, level}.Id());
    }
    return ids;
}

float SaleSchedule::GetPackCycleTime() const {
    float cycle = 0;
    for (const int step : StepsInCycle()) cycle += LifeTime(SalePack::AtStep(classifyLevel, step));
    return cycle;
}

std::optional<int> SaleSchedule::FindOpenStep(double now) const {
    const float cycle = GetPackCycleTime();
    for (const int step : StepsInCycle()) {
        const SalePack pack = SalePack::AtStep(classifyLevel, step);
        double stamp = Prefs().GetFloat(pack.StampKey());
        // Steps after the open one are not examined, so their windows do not start early.
        if (stamp == 0 || now - stamp > cycle) {
            stamp = now;
            Prefs().SetFloat(pack.StampKey(), static_cast<float>(now));
        }
        if (LifeTime(pack) > now - stamp) return step;
    }
    return std::nullopt;
}

std::vector<int> SaleSchedule::StepsInCycle() const {
    std::vector<int> steps;
    for (int step = 0; step < 2 * SalePack::kLevels; ++step) {
        const SalePack pack = SalePack::AtStep(classifyLevel, step);
        // Six steps remain with both slots untouched, four with one touched and two with both.
        if (pack.saleLevel == 0 || !IsTouched(pack.slot)) steps.push_back(step);
    }
    return steps;
}

bool SaleSchedule::IsTouched(int slot) const {
    for (int level = 0; level < SalePack::kLevels; ++level) {
        if (Prefs().GetInt(SalePack{slot, level}.Id()) != 0) return true;
    }
    return false;
}

}  // namespace game
