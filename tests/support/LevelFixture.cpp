/*
 * Sets up a small level and plays it in simulated time. The constructor fills `level`, the test
 * may change it, and `Start` hands it to the level controller before the scene loads. After that
 * the helpers seat guests, serve dishes and step frames until a condition holds.
 */
#include "support/LevelFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/SceneNames.h"
#include "game/kitchen/KitchenContext.h"
#include "playtest/LevelEntry.h"

namespace support {

using namespace game;

LevelFixture::LevelFixture() {
    Scenes().Register(kMainMenuScene, [](Node&) {});
    playtest::SilenceHints();
    level.id = 6;
    // Every list gets three equal entries, so the rules are the same whichever entry is used.
    level.objective.assign(3, 100);
    level.limitType.assign(3, LimitCode::Customers);
    level.limit.assign(3, 3);
    level.conditionType.assign(3, ConditionCode::None);
    level.waves.assign(3, "1_1_1");
    // 1000 is `kCoffee`, with 100 as its percentage.
    level.foodSpawnPercents.assign(3, "1000_100");
    level.customerSpeed.assign(3, 5);
    level.customerIntervals.assign(3, 4);
    level.customerWaitTime.assign(3, 10);
}

void LevelFixture::Start(const std::string& scene) {
    Levels().currentLevel = level;
    Time::SetScale(1);
    root = Scenes().LoadNow(scene);
    Step();
}

void LevelFixture::RunUntil(const std::function<bool()>& holds) {
    // 120 seconds of 60 frames, 7200 in all. The limit is in frames, so a slow machine does not
    // change it.
    constexpr int kMostFrames = 120 * 60;
    for (int frame = 0; frame < kMostFrames && !holds(); ++frame) Step();
    // Asks once more after the loop, so `holds` must bear repeated calls.
    ASSERT_TRUE(holds());
}

void LevelFixture::RunUntilShown(std::string_view nodeName) {
    SCOPED_TRACE(nodeName);
    RunUntil([&] { return FindNode(nodeName) != nullptr; });
}

void LevelFixture::PressBack() {
    app->GetInput().Push({.kind = platform::InputEvent::Kind::Back});
    Run(0.5f);
}

CustomerController& LevelFixture::Seat(int seat, std::vector<int> foods, float patience) {
    Customers().SpawnGuest({.seat = seat, .from = 0, .foodOrders = std::move(foods), .waitTimePercent = patience});
    // Fetched before any further frame runs, while the new guest is still the last in the list.
    CustomerController& customer = *Customers().activeCustomers.back();
    RunUntil([&] { return customer.isWaiting; });
    return customer;
}

void LevelFixture::Serve(int foodId) {
    ServeFresh(foodId, Game().GetNode());
}

}  // namespace support
