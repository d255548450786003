/*
 * Checks chained animations: the order of their legs, exact end values, replacement by key, and
 * the clock that a loop follows.
 */
#include "support/EngineFixture.h"

namespace engine {
namespace {

using TweenTest = support::EngineFixture;

TEST_F(TweenTest, LegsRunInSequenceOrTogetherAndEndExactly) {
    Node& node = root->AddChild("Node");
    int calls = 0;
    const Ref<Tween> tween = Animate(node)
                                 .MoveTo(node, {10, 0}, 1, Ease::Linear)
                                 .With()
                                 .FadeTo(node, 0, 0.5f)
                                 .MoveTo(node, {10, 3}, 1, Ease::BackOut)
                                 .Call([&] { ++calls; });
    // The fade runs beside the first move: after half a second x is halfway to 10 while the
    // shorter fade has just ended.
    Run(0.5f);
    EXPECT_NEAR(node.Position().x, 5, 1e-3);
    EXPECT_EQ(node.Alpha(), 0);
    Run(1.5f);
    EXPECT_EQ(node.Position(), Vec2(10, 3));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, AKeyReplacesOnlyItsOwnersTween) {
    Node& other = root->AddChild("Other");
    std::string fired;
    Animate(root, "key").Wait(1).Call([&] { fired += "old "; });
    Animate(other, "key").Wait(1).Call([&] { fired += "other "; });
    Animate(root, "key").Wait(1).Call([&] { fired += "new "; });
    Run(1);
    EXPECT_EQ(fired, "other new ");
}

TEST_F(TweenTest, LoopsFollowTheirClockAndCanKillThemselves) {
    int game = 0;
    int real = 0;
    Animate(root).Wait(0.25f).Call([&] { ++game; }).Loop(3);
    Animate(root, "real").RealTime().Wait(0.25f).Loop().Call([&] {
        if (++real == 6) KillTweens(root, "real");
    });
    Time::SetScale(0);
    Run(1);
    // One real second holds four waits of 0.25 s, while the scaled loop stands still. Over the
    // next two seconds that loop stops at its limit of 3, and the other kills itself at 6 of a
    // possible 12.
    EXPECT_EQ(std::pair(game, real), std::pair(0, 4));
    Time::SetScale(1);
    Run(2);
    EXPECT_EQ(std::pair(game, real), std::pair(3, 6));
}

}  // namespace
}  // namespace engine
