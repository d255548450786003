#include "playtest/Progress.h"

#include <cstdio>

#include "game/data/DataController.h"
#include "game/menu/zones/Zones.h"
#include "playtest/Failure.h"
#include "playtest/bot/Career.h"

namespace playtest {
namespace {

/// The one-time tutorials, each with the first level by which the player has seen it.
constexpr std::pair<int, LevelName> kTutorials[] = {
    {10, {1, 3}},                                  // Play
    {11, {1, 4}},                                  // cooking ahead
    {12, {1, 3}},                                  // the time limit
    {13, {1, 3}},                                  // hearts
    {14, {1, 3}},                                  // throwing burned food away
    {21, {1, 3}},                                  // the three conditions
    {22, {1, 3}},     {23, {1, 3}}, {40, {1, 2}},  // coffee
    {41, {2, 2}},                                  // cola
    {42, {3, 2}},                                  // lemonade
    {43, {1, 5}},                                  // a new dish
    {202, {1, 3}},                                 // the first restaurant's building
    {62, {1, 7}},                                  // replaying a level for its key
    {7, {2, 1}},                                   // the quest button
    {209, {2, 1}},                                 // the piggy bank
    {6000, {2, 1}},                                // the key box
    {102002, {2, 4}},                              // upgrading the ice-cream truck
    {204, {7, 2}},                                 // the second zone
    {205, {7, 1}},                                 // leaving the first zone
    {207, {11, 1}},                                // and the second
};

void CompleteTutorialsBefore(LevelName next) {
    auto& data = game::DataController::Instance();
    const std::pair reached(next.chapter, next.id);
    for (const auto& [id, level] : kTutorials) {
        if (reached >= std::pair(level.chapter, level.id)) data.CompleteTutorial(id);
    }
    for (const game::ItemData& item : data.itemsData.items) {
        const auto [chapter, level] = item.GetUnlockCondition();
        if (reached <= std::pair(chapter, level)) continue;
        // An item's tutorials, for equipping and for buying it, have its id and the next.
        data.CompleteTutorial(item.id);
        data.CompleteTutorial(item.id + 1);
    }
}

}  // namespace

LevelName ParseLevelName(const std::string& text) {
    LevelName level;
    if (std::sscanf(text.c_str(), "%d-%d", &level.chapter, &level.id) != 2) Fail("expected a level such as 3-12");
    return level;
}

void AdvanceSaveTo(LevelName next) {
    CompleteTutorialsBefore(next);
    game::Zones::SetCurrent(game::Zones::Of(next.chapter));
    auto& data = game::DataController::Instance();
    for (int chapter = 1; chapter <= next.chapter; ++chapter) {
        Career career(data.RequireRestaurant(chapter));
        for (const game::LevelData& level : ShippedLevels(chapter)) {
            if (chapter == next.chapter && level.id >= next.id) break;
            for (int state = 0; state < level.key; ++state) career.Win(level, state);
        }
        career.WriteToSave();
        if (chapter < next.chapter) data.SetRestaurantRewarded(chapter);
    }
}

}  // namespace playtest
