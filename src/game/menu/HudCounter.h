#pragma once

#include <functional>

#include "game/menu/FlyingProp.h"

namespace game {

/// One number of the HUD. It follows the stored amount, except while props that carry a gain are on their way: then
/// it climbs as they land, and ends on the stored amount.
class HudCounter final : public Component {
public:
    /// The counter's node is the icon that props fly to.
    HudCounter(std::function<int()> stored, std::function<void(int)> show)
        : stored(std::move(stored)), show(std::move(show)) {}

    struct Delivery {
        FlyingProp prop;
        int props = 1;
        /// Between two launches; 0 is one frame.
        float interval = 0;
        std::string clip;
    };

    /// Call it before crediting `amount`.
    void Deliver(const Delivery& delivery, Vec3 from, int amount);
    void OnDataChange();

private:
    void OnCreated() override;
    Routine Launch(Delivery delivery, Vec3 from, int amount);
    void CountTo(int value);

    std::function<int()> stored;
    std::function<void(int)> show;
    int target = 0;
    int propsInFlight = 0;
};

}  // namespace game
