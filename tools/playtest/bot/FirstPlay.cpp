/*
 * Plays one lesson level by tapping the object named TutorialTarget once for each step of its
 * scene, then compares the foods served with the guests that the lesson brought.
 */
#include "playtest/bot/FirstPlay.h"

#include "game/level/GameController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/tutorials/StepTutorial.h"
#include "playtest/Failure.h"
#include "playtest/LevelEntry.h"
#include "playtest/Sight.h"

namespace playtest {

using namespace game;

void FollowFirstPlay(Session& session, LevelName level) {
    constexpr Vec2 kStrayPlace{-4.8f, -4.6f};
    const std::string name = LevelSelectorController::SceneOf(ChooseLevel(session, level));
    const std::vector<FirstPlayScene> scenes = FirstPlayScene::LoadAll();
    const auto scene = std::ranges::find(scenes, name, &FirstPlayScene::name);
    if (scene == scenes.end()) Fail("{} is not a first-play scene", name);
    EnterLevel(session, name);
    session.WaitUntil([] { return Find<StepTutorial>() != nullptr; }, "the tutorial");

    // Guests come from the scene itself and from its steps. A scene with 1 guest and two steps
    // that bring 1 each must end with 3 foods served.
    size_t guests = scene->guests.size();
    for (const TutorialStep& step : scene->steps) {
        guests += step.guests.size();
        session.TapAt(kStrayPlace);
        session.Back();
        // The hint is awaited after the stray tap and the back key, so a lesson that either of
        // them derails stops here.
        session.WaitUntil([&step] { return IsShown(step.name); }, step.name);
        session.Tap("TutorialTarget");
    }
    session.Wait(1);
    if (Find<StepTutorial>()) Fail("the tutorial of {} has not ended", name);
    const size_t served = CurrentGame().servedFoods.size();
    if (served != guests) Fail("{} served {} of its {} guests", name, served, guests);
}

}  // namespace playtest
