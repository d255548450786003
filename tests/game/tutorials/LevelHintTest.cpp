/*
 * Breaks a level's no-burn condition while a pudding freeze runs, and checks that the panel shown
 * for it hides the "Canvas" display and later gives it back without cutting the freeze off.
 */
#include <gmock/gmock.h>

#include "game/config/ItemType.h"
#include "game/frame/MessageManager.h"
#include "game/level/items/PuddingItemController.h"
#include "game/tutorials/TutorialEvents.h"
#include "support/LevelFixture.h"

namespace game {
namespace {

class LevelHintTest : public support::LevelFixture {};

TEST_F(LevelHintTest, ABrokenConditionHidesTheDisplayWhileItsHintShowsAndStopsNothingOnIt) {
    level.conditionType.assign(3, ConditionCode::NoBurn);
    level.limit.assign(3, 30);
    for (ItemData& item : Data().itemsData.items) item.unlock = "1_1";
    Data().AddItem(ItemType::Pudding, 1);
    Start();
    Run(4);
    const EventManager::Events events = MakeTutorialEvents();
    for (const auto& event : events) {
        // Just this one event is registered, so no other event from the list can answer the
        // message sent below.
        if (event->name == "Violation 1") event->Register();
    }
    const Node& display = *FindNode("Canvas");
    FindNode("Pudding")->Get<PuddingItemController>()->OnClickPudding();
    ASSERT_TRUE(Game().isPuddingActive);

    MessageManager::SendMessage({TavrenMessageType::OnConditionViolate, {ConditionCode::NoBurn, Vec3{}}});
    Step(2);
    ASSERT_TRUE(FindNode("ConditionViolatePanel"));
    EXPECT_EQ(display.Alpha(), 0);
    EXPECT_FALSE(display.TakesTaps());
    // Transparent and closed to taps, the display must still be active, so that what runs on it
    // can go on.
    EXPECT_TRUE(display.IsActive());

    Run(3.5f);
    EXPECT_FALSE(FindNode("ConditionViolatePanel"));
    EXPECT_EQ(display.Alpha(), 1);
    EXPECT_TRUE(display.TakesTaps());
    // A whole freeze length is run after the panel has gone. A freeze that merely lost time would
    // still end here; one that was cut off would leave its flag set.
    Run(PuddingItemController::itemDurationEffect);
    EXPECT_FALSE(Game().isPuddingActive) << "the freeze ran out while the hint showed";
}

}  // namespace
}  // namespace game
