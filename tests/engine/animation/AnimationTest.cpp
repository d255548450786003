/*
 * Checks keyed states, picture sequences and particle streams against values worked out from the
 * time that has passed.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/SpriteFrames.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using AnimationTest = support::EngineFixture;

TEST_F(AnimationTest, AStateShowsAtOnceHoldsWhileDisabledAndEndsOnItsLastKeysBeforeTheNext) {
    Node& node = root->AddChild("Board");
    Node& lamp = node.AddChild("Lamp");
    Animator& animator = node.Add<Animator>(Clock::Real);
    animator.Define("Appear")
        .Scale({{0, 0}, {1, 2, Ease::Linear}})
        .Then("Idle")
        .On("Lamp")
        .Active({{0, false}, {0.75f, true}});
    animator.Define("Idle").Rotation({{0, 0}, {1, 100, Ease::Linear}}).Loop();
    Time::SetScale(0);

    animator.Play("Appear");
    EXPECT_EQ(node.Scale().x, 0);
    Run(0.5f);
    animator.SetEnabled(false);
    Run(1);
    EXPECT_NEAR(node.Scale().x, 1, 0.05f);
    EXPECT_FALSE(lamp.IsActive());

    animator.SetEnabled(true);
    // Half a second finishes Appear, since the time spent disabled did not count. The other 2.25 s
    // are two rounds of Idle and a quarter, so 25 of 100 degrees.
    Run(2.75f);
    EXPECT_EQ(node.Scale().x, 2);
    EXPECT_TRUE(lamp.IsActive());
    EXPECT_NEAR(node.Rotation(), 25, 5);
}

TEST_F(AnimationTest, FramesLoopOrStayOnTheLast) {
    auto& looping = root->Add<SpriteFrames>("icons/gold_", 10.f);
    auto& once = root->Add<SpriteFrames>("icons/gold_", 10.f, false);
    Run(0.75f);
    // 0.75 s at 10 pictures a second is 7 moves on; with six pictures numbered from 1, the loop is
    // back at the second.
    EXPECT_EQ(looping.GetSprite(), GetSprite("icons/gold_2"));
    EXPECT_EQ(once.GetSprite(), GetSprite("icons/gold_6"));
}

TEST_F(AnimationTest, AStreamLevelsOffRunsOutAndLeavesTheRulesTheirRandomNumbers) {
    Random::Seed(5);
    const float expected = Random::Value();
    Random::Seed(5);

    const Ref<ParticleEmitter> emitter = root->AddChild("Steam").Add<ParticleEmitter>(
        ParticleStyle{.sprites = {"ui/steam"}, .rate = 20, .life = {0.5f}});
    emitter->Burst(30).DestroyWhenDone();
    Run(2);
    // 20 a second, living 0.5 s each, leave about 10 once the burst has died. Half a life after
    // emission stops, about 5 remain.
    EXPECT_NEAR(emitter->Count(), 10, 1);
    emitter->SetEmitting(false);
    Run(0.25f);
    EXPECT_NEAR(emitter->Count(), 5, 1);
    Run(0.5f);
    EXPECT_FALSE(emitter);
    // The reseeded generator must still give its first value, so the emitter may not draw from
    // Random.
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
