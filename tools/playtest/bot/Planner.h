#pragma once

#include <optional>
#include <vector>

#include "game/config/LevelData.h"
#include "game/kitchen/IngredientHolder.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/machines/BatchMachine.h"
#include "game/kitchen/machines/CookingMachine.h"
#include "playtest/bot/Orders.h"

namespace playtest {

/// A tap that would help.
struct Wish {
    const game::Station* station = nullptr;
    /// Lower is more pressing.
    float rank = 0;
    bool isDouble = false;
};

/// One look at a kitchen and its order boards, and all the taps that follow from it. It reads only what is on show and
/// changes nothing. It knows the families of stations, not the kitchens.
class Planner {
public:
    explicit Planner(const game::Kitchen& kitchen);

    /// The most pressing first.
    std::vector<Wish> Wishes();

private:
    void NoteMakings();
    void Consider(const game::Station& station);
    void ConsiderPlate(const game::ServePlateController& plate);
    void ConsiderCooker(const game::CookingMachine& machine);
    void ConsiderHolder(const game::IngredientHolder& holder);
    /// A tap on `source` would add its food to the first of `plates` that takes it.
    void ConsiderTopping(const game::Station& source, const game::Plates& plates, float latest);
    void ConsiderBatch(const game::Station& trigger, const game::Machine& machine);
    void ServeIfWanted(const game::Station& station, int foodId);

    /// The rank of the first order that lacks an ingredient after `underWay` portions, else that of stocking up.
    float Need(int ingredientId, size_t underWay = 0) const;
    bool Takes(const game::ServePlateController& plate, int ingredientId) const;
    /// Whether the food on a plate cannot become any dish without this ingredient.
    bool MustTake(const game::ServePlateController& plate, int ingredientId) const;
    size_t MakingOn(const game::Station& station) const;

    const game::Kitchen& kitchen;
    game::ConditionCode condition;
    std::vector<Making> makings;
    std::vector<const game::Station*> makingPlaces;
    std::optional<Orders> orders;
    std::vector<Wish> wishes;
};

}  // namespace playtest
