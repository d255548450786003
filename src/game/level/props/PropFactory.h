#pragma once

#include <map>
#include <vector>

#include "game/level/props/PropKinds.h"

namespace game {

/// Launches the props of a level, and makes a new one only when all of its kind are in the air. On arrival each brings
/// the objective bar up to date. Places are in the world.
class PropFactory : public Component {
public:
    static inline Ref<PropFactory> instance;

    /// The coin flies only where gold is the objective; elsewhere it drops on the counter.
    void SpawnCoin(int value, Vec3 position, bool isObjective);
    void SpawnHeart(Vec3 position);
    void SpawnDish(int foodId, Vec3 position);

protected:
    void OnCreated() override { instance = this; }

private:
    /// An idle prop of the pool, or else a new one made from `args`.
    template <class Prop>
    Prop& Take(std::vector<Ref<Prop>>& pool, auto... args);

    std::vector<Ref<CoinPropController>> coinsPool;
    std::vector<Ref<HeartPropController>> heartsPool;
    std::map<int, std::vector<Ref<DishPropController>>> dishesPool;
};

}  // namespace game
