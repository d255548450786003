/*
 * Shows a dialog about a zone in one of two forms. If the zone exists, it offers to sail there and
 * remembers the offer in the preferences; otherwise it says that the next zone is locked and sends
 * the player to find keys.
 */
#include "game/menu/zones/ZoneUnlockPanelController.h"

#include "game/menu/MainMenuController.h"
#include "game/menu/zones/IslandElement.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kOfferedZoneKey = "switch_zone_index";

}  // namespace

void ZoneUnlockPanelController::Build() {
    const bool isOpen = Zones::Exists(zone);
    ui::Frame& frame = ui::AddFrame(Body(), {.title = isOpen ? Zones::Name(zone) : Loc("zone.locked"),
                                             .size = {900, 0},
                                             .onClose = [this] { Close(); },
                                             .ribbon = isOpen ? ui::Hue::Teal : ui::Hue::Red});
    Node& picture = ui::AddBox(frame.Content(), {700, 420}).AddChild("Island").SetPosition(Vec2{0, -80}).SetScale(0.8f);
    // Without a zone to offer it draws the island after the current one, so from zone 0 that is
    // island 1. Draw copes with an index past the last zone.
    IslandElement::Draw(picture, isOpen ? zone : Zones::Current() + 1);
    ui::AddLabel(frame.Content(), Loc(isOpen ? "zone.open_message" : "zone.locked_message"));
    const ui::ButtonOptions wide{.size = {420, 112}};
    if (isOpen) {
        Prefs().SetInt(kOfferedZoneKey, zone);
        ui::AddButton(
            frame.Footer(), "Go", Loc("zone.sail"), [this] { OnClickGo(); }, wide);
    } else {
        ui::AddButton(
            frame.Footer(), "Find", Loc("menu.find_keys"), [this] { OnClickFind(); }, wide);
    }
}

void ZoneUnlockPanelController::OnClickGo() {
    // The destination is read back from the preference that Build wrote, and only if Commit
    // succeeds.
    if (Commit()) MainMenuController::OnChooseZone(Prefs().GetInt(kOfferedZoneKey));
}

void ZoneUnlockPanelController::OnClickFind() {
    // Opens the restaurant only when this call closed the panel, so a repeated tap that closes
    // nothing has no effect.
    if (Close()) MainMenuController::instance->OpenLastestRestaurant();
}

}  // namespace game
