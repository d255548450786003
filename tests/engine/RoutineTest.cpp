/*
 * Checks how coroutines run by a component start, wait, nest, stop and fail. Runner's coroutines
 * append to trace at each stage, so the pieces present, missing or out of order show what ran.
 * Time moves on when a test calls Step or Run.
 */
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Runner : public Component {
public:
    // Writes a small letter before the wait and the capital after it, so a small letter without
    // its capital is a wait that has not ended.
    Routine Mark(char mark, TimedWait wait) {
        trace += static_cast<char>(std::tolower(mark));
        co_await wait;
        trace += mark;
    }
    Routine Outer(Action insideInner) {
        co_await Inner(std::move(insideInner));
        trace += "outer ";
    }
    Routine Inner(Action action) {
        // Puts the action off by a frame, so StartRoutine has returned by then and its caller's
        // handle is set.
        co_await NextFrame();
        action();
        trace += "inner ";
    }
    Routine Follow(RoutineHandle other) {
        co_await other;
        trace += "followed";
    }

    std::string trace;
};

class RoutineTest : public support::EngineFixture {
protected:
    Ref<Runner> runner = root->AddChild("Runner").Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceAndResumesInStartOrder) {
    runner->StartRoutine(runner->Mark('A', Seconds(1)));
    // 59 frames leave the one-second wait open; the 60th ends it in the same step as B and C, and
    // A comes first because it started first.
    Step(59);
    runner->StartRoutine(runner->Mark('B', Seconds(-1)));
    runner->StartRoutine(runner->Mark('C', NextFrame()));
    EXPECT_EQ(runner->trace, "abc");
    Step();
    EXPECT_EQ(runner->trace, "abcABC");
}

TEST_F(RoutineTest, OnlyRealTimeRunsAtScaleZero) {
    Time::SetScale(0);
    runner->StartRoutine(runner->Mark('A', Seconds(0.1f)));
    runner->StartRoutine(runner->Mark('B', RealSeconds(0.1f)));
    Run(1);
    EXPECT_EQ(runner->trace, "abB");
}

TEST_F(RoutineTest, WhatHappensInsideANestedStep) {
    RoutineHandle handle;
    Node& node = runner->GetNode();
    // Whatever stops the chain from inside, Inner still runs to its end and Outer is not resumed.
    // Switching the node off stops routines even if it is on again at once; disabling the
    // component does not.
    const std::pair<Action, std::string> cases[] = {
        {[] {}, "inner outer "},
        {[&] { handle.Stop(); }, "inner "},
        {[&] { runner->StopAllRoutines(); }, "inner "},
        {[&] { node.SetActive(false).SetActive(true); }, "inner "},
        {[&] { runner->SetEnabled(false); }, "inner outer "},
    };
    for (const auto& [action, expected] : cases) {
        runner->trace.clear();
        handle = runner->StartRoutine(runner->Outer(action));
        Step(3);
        EXPECT_EQ(runner->trace, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, DestroyingFromInsideUnwindsEveryRoutine) {
    const auto held = std::make_shared<int>();
    runner->StartRoutine(runner->Outer([this] {
        runner->GetNode().Destroy();
        runner->StartRoutine(runner->Mark('A', NextFrame()));
    }));
    Step();
    EXPECT_FALSE(runner);

    runner = root->Add<Runner>();
    runner->StartRoutine(runner->Outer([held] { FAIL(); }));
    Restart();
    // The action keeps a copy of held in the coroutine frames, so a count of 1 means that Restart
    // destroyed them although the action never ran.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheChainAndIsLogged) {
    runner->StartRoutine(runner->Outer([] { throw std::runtime_error("boom"); }));
    Step(2);
    EXPECT_EQ(runner->trace, "");
    EXPECT_THAT(errors.Take(), ElementsAre("Test/Runner: boom"));
}

TEST_F(RoutineTest, WaitingOnAStoppedRoutineEnds) {
    const RoutineHandle slow = runner->StartRoutine(runner->Mark('A', Seconds(99)));
    runner->StartRoutine(runner->Follow(slow));
    Step();
    slow.Stop();
    Step();
    EXPECT_EQ(runner->trace, "afollowed");
}

}  // namespace
}  // namespace engine
