/*
 * Plays guided lessons through a running level by waiting for each hint and tapping its target,
 * then judges the result by the foods served and the analytics journal. One lesson is the level's
 * own and another is built from a scene description in the test. The last test shows single hints
 * directly, without a lesson, and measures where the chef and his words end up against the guests,
 * the counter and the stations.
 */
#include <gmock/gmock.h>

#include "game/frame/UIController.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/Station.h"
#include "game/level/customers/SeatController.h"
#include "game/level/panels/Mascot.h"
#include "game/tutorials/StepTutorial.h"
#include "game/tutorials/TutorialOverlay.h"
#include "support/AnalyticsProbe.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class GuidedLevel : public support::LevelFixture {
protected:
    // Takes one step of a lesson. The clock must stand still while the hint shows, and the extra
    // frame lets the tap be handled before the next call looks for a target again.
    void TapHint() {
        RunUntilShown("TutorialTarget");
        EXPECT_EQ(Time::Scale(), 0);
        Tap(FindNode("TutorialTarget")->WorldRect().Centre());
        Step();
    }
};

TEST_F(GuidedLevel, TheFirstOneServesAToastWhateverElseIsTapped) {
    level = Levels().GetLevelData(1, 1);
    Start("Restaurant1_1");
    for (int step = 0; step < 6; ++step) {
        EXPECT_FALSE(Game().isPlaying);
        // Two taps on the plate come before each hint's own tap, twelve over the six steps. The
        // single 1105 in the list of served foods shows that none of them served anything.
        Tap(FindNode("ToastPlate1")->WorldPosition().XY());
        Tap(FindNode("ToastPlate1")->WorldPosition().XY());
        TapHint();
    }
    EXPECT_EQ(Game().servedFoods, std::vector{1105});
    EXPECT_TRUE(UIController::CanBack());
    EXPECT_FALSE(Find<StepTutorial>());
    // Play need not have begun the moment the last hint closes, so this waits for it before
    // reading the journal.
    RunUntil([] { return Game().isPlaying; });
    const auto journal = support::TakeJournal(*services);
    EXPECT_THAT(journal, Contains(HasSubstr("tutorial_begin")));
    EXPECT_THAT(journal, Contains(HasSubstr("first_food")));
}

TEST_F(GuidedLevel, StepsWaitForTheirMachinesAndBringInGuests) {
    level.customerIntervals.assign(3, 60);
    Start();
    // One toast is plated beforehand on the second plate; the other has to come from the toaster
    // that "Fill" starts. "Talk" brings in a guest who wants both, "Take" waits for the toaster to
    // finish, and the last two steps serve one plate each, which gives the two toasts expected
    // below.
    const FirstPlayScene scene{
        .plated = {{"ToastPlate2", kToast}},
        .steps = {{.name = "Fill", .text = "level.goal", .focus = "Toaster1", .action = "fill"},
                  {.name = "Talk", .wait = 1, .text = "level.goal", .guests = {{.foodOrders = {kToast, kToast}}}},
                  {.name = "Take",
                   .wait = 0.2f,
                   .finishes = "Toaster1",
                   .text = "level.goal",
                   .focus = "Toaster1",
                   .action = "serve"},
                  {.name = "Serve", .wait = 0.1f, .text = "level.goal", .focus = "ToastPlate1", .action = "serve"},
                  {.name = "Again", .wait = 0.1f, .text = "level.goal", .focus = "ToastPlate2", .action = "serve"}}};
    root->AddChild("Tutorial").Add<StepTutorial>(scene, *Find<Kitchen>());
    for (size_t step = 0; step < scene.steps.size(); ++step) TapHint();
    EXPECT_EQ(Game().servedFoods, (std::vector{kToast, kToast}));
}

TEST_F(GuidedLevel, TheChefSpeaksFromBehindTheCounterOrFromTheFloorButFromNoStation) {
    Start();
    const float counter = Customers().seats.at(0)->GetNode().WorldPosition().y;
    float lowest = counter;
    // Finds the lowest bottom edge among the stations, starting from the counter's height. A
    // station's tap area is measured where it has one, otherwise its own rectangle.
    for (const Station* station : FindAll<Station>()) {
        const TapArea* area = station->GetNode().GetInChildren<TapArea>();
        lowest = std::min(lowest, (area ? area->WorldBounds() : station->GetNode().WorldRect()).min.y);
    }
    // Each hint comes once the guest at `seat` has sat down: he keeps behind the counter unless he or his words would
    // hide a guest or the focus there. With the guest at the second seat, his words behind the counter would lie over
    // her for the bread at the foot of the screen as well.
    struct Case {
        int seat;
        const char* focus;
        bool isBehindCounter;
    };
    const Case kCases[] = {
        {-1, "", true}, {1, "Toaster1", true}, {1, "Bread", false}, {1, "Order", false}, {1, "", false}};
    int seated = -1;
    for (const auto& [seat, focus, isBehindCounter] : kCases) {
        // Seats a guest only when the seat differs from the previous case: -1 matches the starting
        // value and seats nobody, the first 1 seats her, and later cases reuse her. The case
        // without a guest must therefore stay first.
        if (seat != std::exchange(seated, seat)) Seat(seat, {kToast});
        TutorialOverlay::Hint hint{.textKey = "level.goal"};
        // "Order" takes its focus from the guest's bounds; other names are looked up as nodes, and
        // the focus stays unset if none is found.
        if (std::string_view(focus) == "Order") hint.focus = Customers().seats.at(1)->Bounds();
        if (Node* station = FindNode(focus)) hint.focus = station->WorldRect();
        Node& overlay = TutorialOverlay::Show(*root, "Hint", hint).GetNode();
        Step();
        const Node& chef = Ref<Mascot>(overlay.GetInChildren<Mascot>())->GetNode();
        const float feet = chef.WorldPosition().y;
        if (seat >= 0) {
            const Rect words = overlay.FindChild("Bubble")->WorldRect();
            EXPECT_TRUE(words.Intersect(Customers().seats.at(seat)->Bounds()).IsEmpty()) << focus << ": over the guest";
        }
        if (isBehindCounter) {
            // The parent's bottom edge lies at the counter's height and his feet below that, so
            // his lower part is hidden. This is an assertion because the next check measures that
            // same parent.
            ASSERT_EQ(chef.Parent()->Name(), "BehindCounter") << focus;
            EXPECT_NEAR(chef.Parent()->WorldRect().min.y, counter, 0.01f) << focus << ": hidden below the counter";
            EXPECT_LT(feet, counter) << focus;
        } else {
            // With a lowest edge at -4, for example, his feet would have to be below -3.7.
            EXPECT_LT(feet, lowest + 0.3f) << focus << ": on the floor in front of the stations";
        }
        // The frame after the removal clears this overlay before the next case shows its own.
        overlay.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace game
