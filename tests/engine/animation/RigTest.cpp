/*
 * Checks how a figure made of bones is posed, skinned and animated, and what it reports. The small
 * rig in kArm feeds most tests, and the expected positions can be worked out from its bones and
 * clips. The fixture writes three signals of the rig into heard as they come, so one list shows
 * the order of starts, events and ends.
 */
#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "platform/json/Json.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kArm = R"({
  "prefix": "icons/",
  "bones": [{"name": "arm", "x": 10}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "held", "bone": "hand", "part": "gold"}],
  "skins": {"default": {}, "long": {"parts": {"gold": "icons/ruby", "key": ""}, "bones": {"hand": {"x": 50}}}},
  "clips": {
    "raise": {"duration": 1, "bones": {"arm": {"rotation": [[0, 0], [1, 90, "linear"]]}},
              "slots": {"held": {"part": [[0, "gold"], [0.5, "key"]]}}, "events": [[0, "go"], [0.5, "half"]]},
    "slide": {"duration": 1, "bones": {"arm": {"y": 40}, "hand": {"y": 7}}},
    "reach": {"duration": 1, "bones": {"hand": {"y": 20}}}
  }
})";

MATCHER_P2(IsAt, x, y, "") {
    return (arg - Vec2{x, y}).Length() < 0.01f;
}

class RigTest : public support::EngineFixture {
protected:
    RigTest() {
        rig.started.Connect(rig, [this](const std::string& clip) { heard.push_back("start " + clip); });
        rig.completed.Connect(rig, [this](const std::string& clip) { heard.push_back("end " + clip); });
        rig.eventRaised.Connect(rig, [this](const std::string& name) { heard.push_back(name); });
    }

    void Pass(float seconds) {
        // A sixteenth of a second is exact in binary, so the steps add up without rounding and a
        // one-second clip ends on the 16th.
        for (; seconds > 0; seconds -= 0.0625f) app->Step(0.0625f);
    }

    Rig& rig = root->AddChild("Figure").Add<Rig>(std::make_shared<RigData>(RigData::Parse(kArm)));
    std::vector<std::string> heard;
};

TEST_F(RigTest, BonesFollowTheirParentsSkinAndFlipAndHoldTheLastPose) {
    rig.Play("raise");
    Pass(0.25f);
    // A quarter of the way to 90 degrees is 22.5: x is 10 + 100 cos 22.5 = 102.388 and y is 100
    // sin 22.5 = 38.268.
    EXPECT_THAT(rig.BonePosition("hand"), IsAt(102.388f, 38.268f));
    EXPECT_EQ(rig.SlotSprite(0), GetSprite("icons/gold"));
    Pass(2);
    EXPECT_THAT(rig.BonePosition("hand"), IsAt(10, 100));
    EXPECT_EQ(rig.SlotSprite(0), GetSprite("icons/key"));
    EXPECT_THAT(heard, ElementsAre("start raise", "go", "half", "end raise"));

    rig.SetSkin("long").SetFlipped(true).GetNode().SetPosition(Vec2{1, 1});
    // The skin's 50 adds to the hand's 100, so the held pose puts the hand at 10, 150. Flipping
    // makes that -10, 150, and with 100 rig units to a world unit the node at 1, 1 gives 0.9, 2.5.
    EXPECT_THAT(rig.BoneWorldPosition("hand"), IsAt(0.9f, 2.5f));
    EXPECT_EQ(rig.SlotSprite(0), nullptr);
    // Without a clip the slot is back on its own part, gold, which this skin draws as ruby.
    EXPECT_EQ(rig.ClearTracks().SlotSprite(0), GetSprite("icons/ruby"));
}

TEST_F(RigTest, EveryLoopEndIsHeardEvenWithinOneFrameAndNoneWhilePaused) {
    rig.Play("raise", {.loop = true, .timeScale = 18}).SetTimeScale(0);
    Pass(1);
    EXPECT_THAT(heard, ElementsAre("start raise"));
    rig.SetTimeScale(2);
    // 0.0625 s at 18 times 2 is 2.25 s of clip: two whole rounds, then the start of a third, short
    // of its event at 0.5.
    Pass(0.0625f);
    EXPECT_THAT(heard, ElementsAre("start raise", "go", "half", "end raise", "go", "half", "end raise", "go"));
}

TEST_F(RigTest, AListenerThatChangesTheClipOverridesTheOneQueued) {
    rig.Play("reach", {.then = "slide"});
    Pass(1);
    EXPECT_EQ(rig.CurrentClip(), "slide");

    rig.completed.Connect(rig, [this](const std::string&) { rig.Loop("raise"); });
    rig.Play("reach", {.then = "slide"});
    Pass(1);
    EXPECT_EQ(rig.CurrentClip(), "raise");
}

TEST_F(RigTest, ClipsFadeOverAndTheSecondTrackTakesOnlyWhatItKeys) {
    rig.Loop("slide").Play("reach", {.track = 1});
    Pass(0.25f);
    // Both clips key the hand's y, and the second track's 20 replaces slide's 7. The arm's 40
    // stays, as reach does not key it: 40 + 20 = 60.
    EXPECT_THAT(rig.BonePosition("hand"), IsAt(110, 60));

    rig.Loop("reach");
    // The new clip leaves the arm unkeyed, so its y fades from 40 back to 0 instead of jumping.
    EXPECT_THAT(rig.BonePosition("arm"), IsAt(10, 40));
    app->Step(Rig::kCrossFadeSeconds / 2);
    EXPECT_THAT(rig.BonePosition("arm"), IsAt(10, 20));
    Pass(0.25f);
    EXPECT_THAT(rig.BonePosition("arm"), IsAt(10, 0));
}

TEST_F(RigTest, WhatIsMissingIsReportedAndChangesNothing) {
    rig.Loop("slide").Loop("dance").SetSkin("bare");
    root->Add<Rig>("nobody").Loop("idle");
    Step();
    EXPECT_EQ(rig.CurrentClip(), "slide");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("dance"), HasSubstr("bare"), HasSubstr("rigs/nobody.json")));
}

TEST(RigDataTest, RefusesMalformedFiles) {
    // A parent has to be declared before its child: in the first case hand comes after arm, so it
    // is still unknown.
    const std::array<std::array<const char*, 3>, 6> cases{{
        {"/bones/0/parent", R"("hand")", R"(unknown parent "hand")"},
        {"/bones/1/name", R"("arm")", "declared twice"},
        {"/clips/slide/duration", "0", R"(clip "slide": it needs a duration)"},
        {"/clips/slide/bones/arm/z", "1", R"(unknown channel "z")"},
        {"/clips/slide/bones/arm/y", "[[0.5, 1], [0.2, 2]]", "out of order"},
        {"/clips/slide/bones/arm/y", "[]", "empty"},
    }};
    for (const auto& [path, value, message] : cases) {
        // Parsed anew for each case, so that one change at a time is tested. Assigning through the
        // pointer adds a member that is absent, such as channel z.
        platform::Json json = platform::ParseJson(kArm);
        json[platform::Json::json_pointer(path)] = platform::ParseJson(value);
        const auto parse = [&] { RigData::Parse(json.dump()); };
        EXPECT_THAT(parse, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(RigTest, EverySkinOfTheShippedRigsHasAllItsSprites) {
    for (const auto& file : std::filesystem::directory_iterator(app->GetAssets().Folder() / "rigs")) {
        const auto data = RigData::Load(file.path().stem().string());
        ASSERT_TRUE(data);
        for (const auto& skin : data->skins) root->Add<Rig>(data, skin.first);
    }
    EXPECT_THAT(app->GetAssets().Missing(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
