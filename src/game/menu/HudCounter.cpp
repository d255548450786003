/*
 * Keeps a shown number in step with a stored one. Deliver() launches props that each carry a part
 * of the gain, and while propsInFlight is above zero OnDataChange() holds back, so the landings
 * alone move the number.
 */
#include "game/menu/HudCounter.h"

#include "game/frame/AudioController.h"

namespace game {

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 1.25f;

}  // namespace

void HudCounter::OnCreated() {
    show(target = stored());
}

void HudCounter::OnDataChange() {
    if (propsInFlight == 0 && target != stored()) CountTo(stored());
}

void HudCounter::Deliver(const Delivery& delivery, Vec3 from, int amount) {
    // With no props nothing starts, which also keeps Launch() from dividing by zero.
    if (delivery.props > 0) StartRoutine(Launch(delivery, from, amount));
}

Routine HudCounter::Launch(Delivery delivery, Vec3 from, int amount) {
    // All props are counted before the first launch, so the credit that follows does not make the
    // number jump.
    propsInFlight += delivery.props;
    const int share = amount / delivery.props;
    for (int left = delivery.props - 1; left >= 0; --left) {
        // The last prop carries the remainder: 103 over 5 props gives four times 20 and then 23.
        const int part = left > 0 ? share : amount - share * (delivery.props - 1);
        delivery.prop.Launch(from, GetNode(), [this, part, clip = delivery.clip] {
            AudioController::PlaySfx(clip);
            // The last landing of all deliveries under way settles on the stored amount.
            CountTo(--propsInFlight > 0 ? std::min(target + part, stored()) : stored());
        });
        co_await Seconds(delivery.interval);
    }
}

void HudCounter::CountTo(int value) {
    const int from = std::exchange(target, value);
    Animate(this, "count").Run(kPopSeconds, Ease::QuadOut, [this, from](float t) {
        show(static_cast<int>(std::lerp<double>(from, target, t)));
        GetNode().SetScale(Lerp(kPopScale, 1.f, t));
    });
}

}  // namespace game
