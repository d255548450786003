/*
 * Drives buttons, toggles, sliders, lists and input fields with simulated input and checks how
 * they respond. Points are in world units and sizes in canvas units, 100 to a world unit, so a
 * control 400 wide at the centre reaches from -2 to 2. Scroll offsets are in canvas units too, and
 * the list that most scroll tests share can move from 0 to 1000 - 400 = 600.
 */
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using Kind = platform::InputEvent::Kind;

class ControlsTest : public support::EngineFixture {
protected:
    template <class T, class... Args>
    T& Place(Node& parent, Vec2 position, Vec2 size, Args... args) {
        return parent.AddChild("Control").SetPosition(position).SetSize(size).Add<T>(args...);
    }

    /// Ten rows of 100 behind a window of 400, each counting its clicks.
    ScrollView& List() {
        auto& view = Place<ScrollView>(canvas, {}, {400, 400});
        view.Content().Add<Column>();
        for (int i = 0; i < 10; ++i)
            Place<Button>(view.Content(), {}, {400, 100}).AddListener(root, [this] { ++clicks; });
        Step();
        return view;
    }

    // Leaves the finger down, so that a test can look at the drag before it calls Release.
    void Swipe(Vec2 from, Vec2 to, int frames) {
        Press(from);
        for (int i = 1; i <= frames; ++i) {
            MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }

    void Send(platform::InputEvent event) {
        app->GetInput().Push(std::move(event));
        Step();
    }

    Node& canvas = root->AddCanvas("Canvas");
    int clicks = 0;
};

TEST_F(ControlsTest, AButtonThatIsOffSwallowsTapsAndTwoFingersClickOnce) {
    // Lies under the second button, which is added later, and fails the test if a tap reaches it.
    Place<Button>(canvas, {}, {400, 400}).AddListener(root, [] { ADD_FAILURE() << "the tap fell through"; });
    Button& button = Place<Button>(canvas, {}, {100, 100}).AddListener(root, [this] { ++clicks; });
    for (const int finger : {1, 2}) Press({}, finger);
    for (const int finger : {1, 2}) Release({}, finger);
    Step();
    EXPECT_EQ(clicks, 1);

    Press({});
    Step();
    button.SetInteractable(false);
    Release({});
    Tap({});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsHeld());
}

TEST_F(ControlsTest, TogglesFlipAloneAndExcludeEachOtherInAGroup) {
    auto& lone = Place<Toggle>(canvas, {0, 300}, {100, 100}, true);
    Node& group = canvas.AddChild("Group");
    group.Add<ToggleGroup>();
    auto& left = Place<Toggle>(group, {-100, 0}, {100, 100}, true);
    auto& right = Place<Toggle>(group, {100, 0}, {100, 100});
    right.changed.Connect(root, [this](bool) { ++clicks; });
    // Taps lone once and right twice. The second tap on right changes nothing, as the group keeps
    // its chosen toggle on, hence a single change.
    for (const Vec2 point : {Vec2{0, 3}, Vec2{1, 0}, Vec2{1, 0}}) Tap(point);
    EXPECT_FALSE(lone.IsOn());
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ASliderFollowsThePointerInSteps) {
    auto& slider = Place<Slider>(canvas, {}, {400, 100}, 4);
    Node& handle = slider.GetNode().AddChild("Handle");
    slider.SetParts(nullptr, handle);
    // The pointer ends at 1.1 on a track from -2 to 2: 3.1 / 4 = 0.775, which goes to the nearest
    // quarter, 0.75, and puts the handle at 1. By then it is above the slider, which follows it
    // all the same while held.
    Swipe({-1.9, 0}, {1.1, 2}, 3);
    EXPECT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(handle.WorldPosition().x, 1);
}

TEST_F(ControlsTest, AThrownListGlidesOnAtTimeScaleZeroAndClicksNothing) {
    ScrollView& view = List();
    Time::SetScale(0);
    // One world unit upwards is 100 of offset; having been a drag, it must not count as a click on
    // the row beneath.
    Swipe({0, -1}, {0, 0}, 10);
    EXPECT_NEAR(view.Offset(), 100, 0.1);
    Release({});
    Run(3);
    EXPECT_GT(view.Offset(), 150);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_EQ(clicks, 0);

    Tap({0, 3});
    EXPECT_EQ(clicks, 0) << "a row outside the window took a tap";
    Tap({0, 1});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AListResistsAndSpringsBackPastItsEnds) {
    ScrollView& view = List();
    Swipe({0, 1.5}, {0, -1.5}, 10);
    // The finger pulls 300 past the start, and the resistance lets a part of that through.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-30), testing::Gt(-120)));
    EXPECT_LT(view.NormalizedPosition(), 0);
    Release({0, -1.5});
    Run(1.5);
    EXPECT_EQ(view.Offset(), 0);

    Swipe({0, -1.5}, {0, 1.5}, 2);
    Release({0, 1.5});
    Run(2);
    EXPECT_EQ(view.NormalizedPosition(), 1);
}

TEST_F(ControlsTest, TheWheelAndGlidesStayInRange) {
    ScrollView& view = List();
    Send({.kind = Kind::Wheel, .x = 640, .y = 360, .wheel = -20});
    Run(1);
    EXPECT_FALSE(view.IsMoving());
    EXPECT_NEAR(view.Offset(), 600, 0.01);

    const Node& row = *view.Content().Children()[4];
    // OffsetOf centres the row: row 4 has its middle at 450, and taking off half the window gives
    // 250.
    view.GlideTo(view.OffsetOf(row));
    Run(1);
    EXPECT_NEAR(row.WorldPosition().y, 0, 0.001);

    view.Content().DestroyChildren();
    Run(1.5);
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(ControlsTest, AShortListCanStandInTheMiddleAsRowsGo) {
    ScrollView& view = List();
    view.SetCentresShortContent(true);
    view.SetOffset(600);
    Run(0.1f);
    // The last row's middle lies half a row above the window's lower edge at -2.
    EXPECT_NEAR(view.Content().Children()[9]->WorldPosition().y, -1.5f, 0.001) << "a long list keeps to its ends";
    for (int i = 2; i < 10; ++i) view.Content().Children()[i]->SetActive(false);
    Run(1);
    EXPECT_EQ(view.Offset(), 0);
    // Two rows of 100 in a window of 400 leave 100 free above and below.
    EXPECT_NEAR(view.Content().Children()[0]->WorldPosition().y, 0.5f, 0.001);
    EXPECT_NEAR(view.Content().Children()[1]->WorldPosition().y, -0.5f, 0.001);
}

TEST_F(ControlsTest, AListShowsARowWithTheLeastScroll) {
    ScrollView& view = List();
    const auto& rows = view.Content().Children();
    EXPECT_EQ(view.OffsetShowing(*rows[3]), 0) << "a row in view moved";
    // Row 5 spans 500 to 600, so showing its lower edge takes 600 - 400 = 200. Coming from 600,
    // row 2 needs its upper edge, which is at 200 as well.
    EXPECT_NEAR(view.OffsetShowing(*rows[5]), 200, 0.01);
    EXPECT_NEAR(view.OffsetShowing(*rows[9]), 600, 0.01);
    view.SetOffset(600);
    EXPECT_NEAR(view.OffsetShowing(*rows[2]), 200, 0.01);
    EXPECT_NEAR(view.OffsetShowing(*rows[7]), 600, 0.01);
    // The offset is the distance between the two rows' starts, kept within the range: 500 stays,
    // 900 becomes 600, and -300 becomes 0.
    EXPECT_NEAR(view.OffsetAligning(*rows[5], *rows[0]), 500, 0.01) << "row 5 where row 0 starts";
    EXPECT_NEAR(view.OffsetAligning(*rows[9], *rows[0]), 600, 0.01) << "as far as the range goes";
    EXPECT_EQ(view.OffsetAligning(*rows[0], *rows[3]), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileFocused) {
    auto& field = Place<InputField>(canvas, {}, {400, 100}, TextStyle{}, size_t{4});
    std::string submitted;
    field.submitted.Connect(root, [&](const std::string& text) { submitted = text; });
    Send({.kind = Kind::Text, .text = "ignored"});
    Tap({});
    // The line break is dropped, and the limit of 4 counts characters, not bytes: é takes two
    // bytes, and one Backspace removes both.
    Send({.kind = Kind::Text, .text = "ca\nfé au lait"});
    EXPECT_EQ(field.Value(), "café");
    Send({Kind::Backspace});
    Send({Kind::Enter});
    // Enter has ended the editing, so this Backspace changes nothing.
    Send({Kind::Backspace});
    EXPECT_EQ(submitted, "caf");
    EXPECT_EQ(field.Value(), "caf");
}

}  // namespace
}  // namespace engine
