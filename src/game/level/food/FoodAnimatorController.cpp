#include "game/level/food/FoodAnimatorController.h"

namespace game {

void FoodAnimatorController::Play(std::string_view animationState) {
    constexpr float kSeconds = 0.3f;
    constexpr float kHeight = 0.16f;
    constexpr float kStretch = 0.14f;
    if (!picture) return;
    KillTweens(this);
    picture->SetPosition(Vec2{}).SetScale(1);
    if (animationState != kAppear) return;
    Animate(this).Run(kSeconds, Ease::Linear, [this](float t) {
        const float stretch = kStretch * std::sin(2 * kPi * t);
        picture->SetPosition(Vec2{0, kHeight * std::max(0.f, std::sin(1.5f * kPi * t))});
        picture->SetScale(Vec2{1 - stretch, 1 + stretch});
    });
}

}  // namespace game
