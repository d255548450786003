#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

namespace game {

/// The little hop of a food or an ordered dish. It moves a child of its node, so it never fights the owner's tweens.
class FoodAnimatorController : public Component {
public:
    static constexpr std::string_view kAppear = "FoodAppear";
    static constexpr std::string_view kIdle = "Idle";

    explicit FoodAnimatorController(Node& picture);

    void Play(std::string_view animationState);

protected:
    void OnDisabled() override { Play(kIdle); }

private:
    Ref<Animator> anim;
};

}  // namespace game
