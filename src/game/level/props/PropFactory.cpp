/*
 * Plays the sound, picks a prop from the pool of its kind and launches it, reusing pictures that
 * have finished their motion. The objective icon's place is read at launch, so a flight does not
 * follow the icon if it moves.
 */
#include "game/level/props/PropFactory.h"

#include "game/frame/AudioController.h"
#include "game/level/GameController.h"
#include "game/level/hud/LevelHud.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

Vec2 ObjectivePlace() {
    return CurrentGame().hud->objectiveIcon->WorldPosition().XY();
}

void OnArrival() {
    CurrentGame().ScaleObjecttiveIcon();
}

}  // namespace

// A reused prop stays idle until its Init(), so callers launch it in the same statement. Taking
// two before launching either could yield the same prop twice.
template <class Prop>
Prop& PropFactory::Take(std::vector<Ref<Prop>>& pool, auto... args) {
    const auto idle = std::find_if(pool.rbegin(), pool.rend(), [](const auto& prop) { return prop->IsIdle(); });
    if (idle != pool.rend()) return **idle;
    // Each flies to the goal's counter, or hops and fades, within a second or two.
    return *pool.emplace_back(ui::MarkPassing(GetNode().AddChild("Prop")).template Add<Prop>(args...));
}

void PropFactory::SpawnCoin(int value, Vec3 position, bool isObjective) {
    AudioController::PlaySfx("sfx/coin");
    if (isObjective) ui::FloatText(position.XY() - Vec2{0, 1.2f}, "+" + std::to_string(value), ui::kGold);
    // Without a target the coin hops, and the arrival action passed below is never called.
    const auto target = isObjective ? std::optional(ObjectivePlace()) : std::nullopt;
    Take(coinsPool).PlayCoinDropAnim(position.XY(), target, OnArrival);
}

void PropFactory::SpawnHeart(Vec3 position) {
    AudioController::PlaySfx("sfx/heart");
    Take(heartsPool).Init(position.XY(), ObjectivePlace(), OnArrival);
}

void PropFactory::SpawnDish(int foodId, Vec3 position) {
    // Each food has its own pool because a dish draws its picture once, when created. The first
    // use of an id makes an empty pool.
    Take(dishesPool[foodId], foodId).Init(position.XY(), ObjectivePlace(), OnArrival);
}

}  // namespace game
