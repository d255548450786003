/*
 * Plays a customer's skeleton clips and the sounds that go with them. The waiting loop passes in
 * the share of patience left, which picks one of three moods, and a finished loop opens the way
 * for a change of mood. Starting a clip closes that way again until its first loop has ended.
 */
#include "game/level/customers/CustomerAnimationController.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"

namespace game {
namespace {

constexpr float kUneasyPatience = 0.5f;
constexpr float kAngryPatience = 0.25f;
constexpr int kFidgetPercent = 24;

constexpr const char* Idle_Hash = "idle";
constexpr const char* Discomfort_Hash = "discomfort";
constexpr const char* Frustrating_Hash = "frustrating";

}  // namespace

void CustomerAnimationController::OnCreated() {
    skeletonAnimation = GetNode().AddChild("Body").Add<Rig>("customer", std::to_string(customerId));
    skeletonAnimation->completed.Connect(this, [this](const std::string&) { OnLoopCompleted(); });
}

void CustomerAnimationController::PlayAnimation(const std::string& anim) {
    currentAnim = anim;
    isCompleted = false;
    skeletonAnimation->Loop(anim);
}

void CustomerAnimationController::OnLoopCompleted() {
    isCompleted = true;
    // A fidget replaces the idle clip for one loop; once that ends, the next mood update finds a
    // clip other than the mood's and goes back.
    if (currentAnim == Idle_Hash && Random::Cosmetic().Range(0, 100) < kFidgetPercent) PlayAnimation("idle_nor");
}

void CustomerAnimationController::UpdateWaitingAnimation(float percentTimeRemain) {
    if (!isCompleted) return;
    // At 0.4 of the patience the customer is uneasy, and at exactly 0.25 already frustrated.
    const bool isCalm = percentTimeRemain > kUneasyPatience;
    const bool isUneasy = percentTimeRemain > kAngryPatience;
    const char* mood = isCalm ? Idle_Hash : isUneasy ? Discomfort_Hash : Frustrating_Hash;
    if (currentAnim == mood) return;
    PlayAnimation(mood);
    if (!isCalm) AudioController::PlaySfx(isUneasy ? "sfx/customer_angry" : "sfx/customer_sad");
}

void CustomerAnimationController::SetSkeletonState(bool isFlip) {
    skeletonAnimation->SetFlipped(isFlip);
}

void CustomerAnimationController::PlayAppearAudioClip() const {
    if (Random::Cosmetic().Range(0, 100) <= DataController::instance->customerPercent) {
        AudioController::PlaySfx("sfx/customer_appear");
    }
}

void CustomerAnimationController::PlayHappyAudioClip() const {
    AudioController::PlaySfx("sfx/customer_happy");
}

}  // namespace game
