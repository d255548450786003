/*
 * Builds the introduction of an event from its id and a reward offer: a picture, a row of reward
 * cards, the time left and a Play button that closes the panel and goes on to the level list.
 */
#include "game/menu/levels/EventRewardIntroController.h"

#include "game/config/ItemType.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/widgets/Widgets.h"

namespace game {

void EventRewardIntroController::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = RestaurantName(eventId),
                                             .size = {960, 0},
                                             .onClose = [this] { Close(); },
                                             .ribbon = ui::Hue::Violet,
                                             .spacing = 16});
    ui::AddShowcase(frame.Content(), BuildingSprite(eventId), 290);
    ui::AddLabel(frame.Content(), Loc("eventres.message"));

    Node& cards = ui::AddRow(frame.Content());
    const auto addCard = [&cards](int amount, std::string_view icon, const ui::Words& words) {
        // An amount of zero gets no card. Each cell is made as kGold, and SetPicture then gives it
        // the icon and words of the actual reward.
        if (amount > 0) ui::AddRewardCell(cards, RewardId::kGold, amount, 180).SetPicture(icon, words);
    };
    // All items share one gift card with their total: the offer for block 0 holds three of one
    // item, so the card says 3.
    int itemAmount = 0;
    for (const Items& item : reward.items) itemAmount += item.itemQuantity;
    addCard(reward.gold, "icons/gold", reward.gold);
    addCard(reward.ruby, "icons/ruby", reward.ruby);
    addCard(reward.unlimitedMinutes, "icons/energy_unlimited", Loc("eventres.minutes", reward.unlimitedMinutes));
    addCard(itemAmount, "icons/gift", itemAmount);

    // The time is worked out once, when the panel is built.
    ui::AddTimeChip(frame.Content(), EventRestaurants::TimeLeft(eventId), 300);
    ui::AddButton(frame.Footer(), "Play", Loc("common.play"), [this] { OnClickPlay(); });
}

void EventRewardIntroController::OnClickPlay() {
    // The callback reads eventId through `this`, so the panel must still exist when Close runs it.
    Close([this] { MainMenuController::instance->eventRestaurants->OpenLevels(eventId); });
}

}  // namespace game
