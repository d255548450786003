#pragma once

#include "game/Prelude.h"

namespace game {

class Food;

// TODO(unbuilt): only what the kitchen asks.
class CustomerFactory : public Component {
public:
    static inline Ref<CustomerFactory> instance;

    bool CheckFood(int) const { return false; }
    void ServeFood(Food&) {}
};

}  // namespace game
