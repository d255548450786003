#include <gmock/gmock.h>

#include "game/frame/UIController.h"
#include "game/kitchen/Kitchen.h"
#include "game/tutorials/StepTutorial.h"
#include "support/AnalyticsProbe.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

class GuidedLevel : public support::LevelFixture {
protected:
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
        Tap(FindNode("ToastPlate1")->WorldPosition().XY());
        Tap(FindNode("ToastPlate1")->WorldPosition().XY());
        TapHint();
    }
    EXPECT_EQ(Game().servedFoods, std::vector{1105});
    EXPECT_TRUE(UIController::CanBack());
    EXPECT_FALSE(Find<StepTutorial>());
    RunUntil([] { return Game().isPlaying; });
    const auto journal = support::TakeJournal(*services);
    EXPECT_THAT(journal, Contains(HasSubstr("tutorial_begin")));
    EXPECT_THAT(journal, Contains(HasSubstr("first_food")));
}

TEST_F(GuidedLevel, StepsWaitForTheirMachinesAndBringInGuests) {
    level.customerIntervals.assign(3, 60);
    Start();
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

}  // namespace
}  // namespace game
