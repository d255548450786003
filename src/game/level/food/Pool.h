#pragma once

#include <algorithm>
#include <vector>

#include "game/Prelude.h"

namespace game {

/// Takes the first food or product of that id out of a pool. Null when there is none.
template <class T>
T* TakeFromPool(std::vector<Ref<T>>& pool, int foodId) {
    const auto found =
        std::find_if(pool.begin(), pool.end(), [&](const Ref<T>& each) { return each && each->FoodId() == foodId; });
    if (found == pool.end()) return nullptr;
    T* taken = *found;
    pool.erase(found);
    return taken;
}

}  // namespace game
