#pragma once

#include <string>

#include "engine/animation/Rig.h"
#include "game/Prelude.h"

namespace game {

/// A customer's body: it plays the clips, and lets the mood follow the patience, but only between loops so that no
/// gesture is cut short.
class CustomerAnimationController : public Component {
public:
    explicit CustomerAnimationController(int customerId) : customerId(customerId) {}

    /// Always looping.
    void PlayAnimation(const std::string& anim);
    void UpdateWaitingAnimation(float percentTimeRemain);
    void SetSkeletonState(bool isFlip);
    void PlayAppearAudioClip() const;
    void PlayHappyAudioClip() const;

protected:
    void OnCreated() override;

private:
    void OnLoopCompleted();

    const int customerId;
    Ref<Rig> skeletonAnimation;
    std::string currentAnim;
    bool isCompleted = false;
};

}  // namespace game
