#pragma once

#include <map>
#include <vector>

#include "game/level/props/PropController.h"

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
    using Pool = std::vector<Ref<PropController>>;

    /// An idle prop of the pool, or else a new one that `dress` gives its picture.
    PropController& Take(Pool& pool, const std::function<void(Node&)>& dress);

    Pool coinsPool;
    Pool heartsPool;
    std::map<int, Pool> dishesPool;
};

}  // namespace game
