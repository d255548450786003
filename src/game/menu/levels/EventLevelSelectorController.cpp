/*
 * Builds the panel around an event's level list and decides what each key box pays. Init makes the
 * event the current chapter, opens the panel and refills the list, while BlockReward serves the
 * boxes and the introduction alike.
 */
#include "game/menu/levels/EventLevelSelectorController.h"

#include "game/data/EventDataController.h"
#include "game/menu/levels/EventLevelList.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/widgets/Widgets.h"

namespace game {

void EventLevelSelectorController::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = RestaurantName(eventResId),
                                             .size = {LevelSelector::kSize.x + 128, 0},
                                             .onClose = [this] { Close(); },
                                             .ribbon = ui::Hue::Violet,
                                             .spacing = 12});
    ui::Pin(ui::AddIcon(frame.GetNode(), BuildingSprite(eventResId), 250).GetNode(), anchor::kTopLeft, {130, -40});
    ui::AddTimeChip(frame.Content(), EventRestaurants::TimeLeft(eventResId), 300);
    list = ui::AddBox(frame.Content(), LevelSelector::kSize, "LevelSelector").Add<EventLevelList>();
}

void EventLevelSelectorController::Init() {
    EventDataController::Instance().currentChapter = eventResId;
    Open();
    // `list` is set in Build, so the panel has to be built by the time this runs.
    list->Init(eventResId);
}

// Block 0 pays an hour of energy and three Second_Chance. Blocks 1 and 2 pay 50 rubies, 120
// minutes and `block` of each of the seven items, so block 2 gives 14 items. Later blocks pay
// nothing.
std::optional<RewardOffer> EventLevelSelectorController::BlockReward(int block) {
    using namespace ItemType;
    if (block == 0) return RewardOffer{.unlimitedMinutes = 60, .items = {{Second_Chance, 3}}};
    if (block > 2) return {};
    RewardOffer reward{.ruby = 50, .unlimitedMinutes = 120};
    for (const int id :
         {Anti_OverCook, Double_Coin, Instant_Cook, Add_Customers, Add_Seconds, Second_Chance, Pudding}) {
        reward.items.push_back({id, block});
    }
    return reward;
}

}  // namespace game
