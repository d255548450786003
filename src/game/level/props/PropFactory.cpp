#include "game/level/props/PropFactory.h"

#include "game/config/ItemType.h"
#include "game/frame/AudioController.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"
#include "game/level/food/DishView.h"
#include "game/level/hud/LevelHud.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

void FlyToObjective(PropController& prop, Vec3 from) {
    const Vec2 icon = CurrentGame().hud->objectiveIcon->WorldPosition().XY();
    prop.Init(from.XY(), icon, [] { CurrentGame().ScaleObjecttiveIcon(); });
}

}  // namespace

PropController& PropFactory::Take(Pool& pool, const std::function<void(Node&)>& dress) {
    const auto idle = std::find_if(pool.rbegin(), pool.rend(), [](const auto& prop) { return prop->IsIdle(); });
    if (idle != pool.rend()) return **idle;
    Node& node = GetNode().AddChild("Prop");
    dress(node);
    return *pool.emplace_back(node.Add<PropController>());
}

void PropFactory::SpawnCoin(int value, Vec3 position, bool isObjective) {
    PropController& coin = Take(coinsPool, [](Node& node) { node.Add<Image>(); });
    coin.GetNode().Get<Image>()->SetSprite(IsBoosterOn(ItemType::Double_Coin) ? "level/play/coin_double"
                                                                              : "level/play/coin");
    AudioController::PlaySfx("sfx/coin");
    if (!isObjective) return coin.Init(position.XY(), std::nullopt, {});
    ui::FloatText(position.XY() - Vec2{0, 1.2f}, "+" + std::to_string(value), ui::kGold);
    FlyToObjective(coin, position);
}

void PropFactory::SpawnHeart(Vec3 position) {
    AudioController::PlaySfx("sfx/heart");
    FlyToObjective(Take(heartsPool, [](Node& node) { node.Add<Image>("level/play/heart"); }), position);
}

void PropFactory::SpawnDish(int foodId, Vec3 position) {
    FlyToObjective(Take(dishesPool[foodId],
                        [&](Node& node) {
                            DishView::AddFitted(node, foodId, {90, 70});
                        }),
                   position);
}

}  // namespace game
