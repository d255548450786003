/*
 * Defines a resting pose and a hop on the picture's animator, and plays either by name.
 */
#include "game/level/food/FoodAnimatorController.h"

namespace game {

FoodAnimatorController::FoodAnimatorController(Node& picture) : anim(picture.Add<Animator>()) {
    anim->Define(std::string(kIdle)).Position({{0, {}}}).Scale({{0, 1}});
    // The picture is back down at 0.2 s, but the squash runs on: widest at 0.225 s, normal again
    // at 0.3 s.
    anim->Define(std::string(kAppear))
        .Position({{0, {}}, {0.1f, {0, 0.16f}, Ease::SineOut}, {0.2f, {}, Ease::SineIn}})
        .ScaleXY({{0, {1, 1}},
                  {0.075f, {0.86f, 1.14f}, Ease::SineOut},
                  {0.225f, {1.14f, 0.86f}},
                  {0.3f, {1, 1}, Ease::SineIn}});
}

void FoodAnimatorController::Play(std::string_view animationState) {
    if (anim) anim->Play(animationState);
}

}  // namespace game
