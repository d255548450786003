/*
 * Keeps the plates stocked without a tap: Update looks for an empty plate in play and starts
 * Supply, which throws one piece and then fills the plate. canServeFood is true while a piece
 * flies and holds back the next throw.
 */
#include "game/kitchen/machines/BurgerBunHolder.h"

#include "game/kitchen/KitchenContext.h"
#include "game/level/food/FoodFactory.h"

namespace game {

void BurgerBunHolder::OnCreated() {
    Machine::OnCreated();
    ShowStock();
    // Plates beyond the machine's level are dropped from the list, so Update does not supply them.
    plates.resize(std::min<size_t>(plates.size(), MachineLevel(id)));
}

void BurgerBunHolder::Update() {
    for (const auto& plate : plates) {
        if (!canServeFood && plate->IsInPlay() && !plate->activeFood) StartRoutine(Supply(plate));
    }
}

Routine BurgerBunHolder::Supply(Ref<ServePlateController> plate) {
    constexpr float kFlightSeconds = 0.3f;
    constexpr float kFlightDepth = -0.4f;
    canServeFood = true;
    const Ref<Food> piece = FoodFactory::instance->SpawnFoodById(foodId, GetNode());
    const Vec3 target{plate->GetNode().WorldPosition().XY() + plate->data.foodAt, kFlightDepth};
    Animate(this, "Holder").MoveToWorld(piece->GetNode(), target, kFlightSeconds, Ease::QuintOut);
    PlaySound("sfx/tick");
    co_await Seconds(kFlightSeconds);
    KillTweens(this, "Holder");
    // The thrown piece is for show; StoreCookedFood hands the plate its food by id.
    piece->DisposeFood();
    plate->StoreCookedFood(foodId);
    canServeFood = false;
}

}  // namespace game
