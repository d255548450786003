/*
 * Decides which pop-up the menu opens next. RunPopupChain asks the steps in kSteps one by one and
 * stops at the first that does not pass, so a step's place in the table is its priority. Many
 * steps depend on the level just won, which they read through JustWon. ShowRestaurantTutorial is
 * the first step, and the menu also calls it directly on visits without an ordinary win.
 */
#include "game/menu/PopupChain.h"

#include "game/analytics/ORVController.h"
#include "game/config/ItemType.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuGuide.h"
#include "game/menu/hooks/EventHooks.h"
#include "game/menu/hooks/ShopHooks.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/menu/truck/IceCreamController.h"
#include "game/shop/packs/PreOrderGiftController.h"

namespace game {

namespace {

constexpr float kFirstRestaurantX = 925;
constexpr float kTruckX = 980;

// False when no level was won, so steps tied to a level pass on an ordinary visit.
bool JustWon(int chapter, int id) {
    const auto& level = LevelDataController::Instance().lastestPassedLevel;
    return level && level->chapter == chapter && level->id == id;
}

ChainResult EndedIf(bool tookTurn) {
    return tookTurn ? ChainResult::Ended : ChainResult::Passed;
}

/// The end of the first block belongs to the starter pack, and lets only the events' claims through.
ChainResult AfterFirstBlock(MainMenuController& menu) {
    if (!JustWon(1, 7)) return ChainResult::Passed;
    // The heart claim is tried only if neither the starter pack nor the harvest claim took the
    // turn. Whatever they did, the chain ends here after 1-7, and the later steps are not asked.
    if (!ShopHooks::OpenStarterPackIfNew() && EventHooks::OrangeHarvestClaim(menu) == ChainResult::Passed) {
        EventHooks::CollectHeartClaim(menu);
    }
    return ChainResult::Ended;
}

ChainResult DailyReward(MainMenuController& menu) {
    // The level-up is checked first, so the daily reward is not even asked for while one waits to
    // be celebrated.
    return EndedIf(!menu.HasLevelledUp() && EventHooks::OpenDailyRewardIfDue());
}

ChainResult IceCreamTruck(MainMenuController& menu) {
    DataController& data = DataController::Instance();
    const ItemData* iceCream = data.GetItemDataById(ItemType::IceCream);
    if (!iceCream) return ChainResult::Passed;
    const ItemData::UnlockCondition unlock = iceCream->GetUnlockCondition();
    // Applies after the level before the one that unlocks the item: if it unlocks at level 5 of a
    // chapter, winning level 4 brings the truck's guide.
    if (!JustWon(unlock.chapter, unlock.level - 1)) return ChainResult::Passed;
    if (!data.HasCompletedTutorial(ItemType::IceCream)) {
        // Marked before the guide opens, so it is shown once. A later win of the same level still
        // ends the chain here.
        data.CompleteTutorial(ItemType::IceCream);
        menu.activeRestaurantCollection->SetMapPosition(kTruckX);
        menu.iceCreamTruck->ShowFirstTimeGuide();
    }
    return ChainResult::Ended;
}

ChainResult PreOrderGift(MainMenuController&) {
    if (!JustWon(1, 2) || Prefs().GetInt(PreOrderGiftController::kWaitingKey) != 1) return ChainResult::Passed;
    ShopHooks::OpenPreOrderGift();
    return ChainResult::Ended;
}

// Never passes, so it has to stay last in the table: a step placed after it would not be reached.
ChainResult RestaurantLevels(MainMenuController& menu) {
    if (menu.HasLevelledUp() || Prefs().GetInt(PreOrderGiftController::kWaitingKey) != 0) return ChainResult::Ended;
    // With isOpenEventPanel set the list stays closed, but the result is the same and the caller
    // still waits.
    if (!menu.isOpenEventPanel) menu.detailPanel->OpenDetailPanel(DetailPanelController::kLevelTab);
    return ChainResult::LevelList;
}

constexpr ChainResult (*kSteps[])(MainMenuController&) = {
    ShowRestaurantTutorial,
    AfterFirstBlock,
    ShopHooks::HolidayPack,
    EventHooks::OrangeHarvestIntro,
    EventHooks::OrangeHarvestClaim,
    EventHooks::LuckySpinIntro,
    EventHooks::CollectHeartIntro,
    EventHooks::CollectHeartClaim,
    EventHooks::EventPassIntro,
    EventHooks::ChristmasNightIntro,
    DailyReward,
    IceCreamTruck,
    PreOrderGift,
    RestaurantLevels,
};

}  // namespace

ChainResult RunPopupChain(MainMenuController& menu) {
    for (const auto step : kSteps) {
        if (const ChainResult result = step(menu); result != ChainResult::Passed) return result;
    }
    return ChainResult::Ended;
}

ChainResult ShowRestaurantTutorial(MainMenuController& menu) {
    DataController& data = DataController::Instance();
    if (data.HasCompletedTutorial(kRestaurantTutorial)) return ChainResult::Passed;
    data.CompleteTutorial(kRestaurantTutorial);
    // Saved before the guide is shown, so a player who quits in the middle of it does not get it
    // again.
    data.SaveData(true);
    menu.goBlockEvent->SetActive(false);  // The guide's own shade takes over.
    const Node* first = menu.activeRestaurantCollection->GetRestaurantById(1);
    // Without the first restaurant's button there is nothing to point at, but the blocker is
    // already lifted and the map can be tapped.
    if (!first) return ChainResult::Ended;
    // The map has to move before the outline is measured, because the guide gets a fixed rectangle
    // in the world.
    menu.activeRestaurantCollection->SetMapPosition(kFirstRestaurantX);
    const auto* button = first->Get<RestaurantButton>();
    const Rect focus = button ? button->Outline() : first->WorldRect();
    const std::optional<Vec2> handPoint = button ? std::optional(button->BuildingCentre()) : std::nullopt;
    ShowMenuGuide({"RestaurantTutorial", "menu.tap_restaurant", "tut_res1_click"}, focus, handPoint, menu, [&menu] {
        ORVController::FunnelLog("Level 1&2", 6, "Tut_res");
        menu.OnSelectRestaurant(1);
    });
    return ChainResult::Ended;
}

}  // namespace game
