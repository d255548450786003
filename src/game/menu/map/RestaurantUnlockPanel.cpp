/*
 * Builds a pop-up for a locked or coming restaurant, in one of two forms chosen by the chapter
 * number. Its button closes the panel and hands over to the main menu.
 */
#include "game/menu/map/RestaurantUnlockPanel.h"

#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/widgets/Widgets.h"

namespace game {

void RestaurantUnlockPanel::Build() {
    // Chapters count from 1, so kComingSoon (-1) fails this test, and neither a restaurant name
    // nor a key requirement is looked up for it.
    const bool exists = chapter >= 1;
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = exists ? RestaurantName(chapter) : ui::Words(Loc("res_comming_soon")),
                              .onClose = [this] { Close(); }});
    ui::AddShowcase(frame.Content(), exists ? BuildingSprite(chapter) : "icons/lock", 380);
    if (exists) {
        DataController& data = DataController::Instance();
        const int keys = data.GetTotalKeyGranted();
        const int needed = data.RequireRestaurant(chapter).keyRequired;
        ui::AddLabel(frame.Content(), Loc("res_unlock_message", keys, needed));
        ui::AddProgressBar(frame.Content(), {.hue = ui::Hue::Gold, .icon = "icons/key"}).SetProgress(keys, needed);
    }
    ui::AddButton(frame.Footer(), "Find", Loc("menu.find_keys"), [this] { OnClickFind(); }, {.size = {420, 112}});
}

void RestaurantUnlockPanel::OnClickFind() {
    // The menu opens a restaurant only if Close() returns true, so a tap that closes nothing has
    // no effect.
    if (Close()) MainMenuController::instance->OpenLastestRestaurant();
}

}  // namespace game
