/*
 * Registers the gallery pages that picture the map, a restaurant's panels, the ice cream truck and
 * various panels opened over the menu. A page starts from a script, nearly everywhere one built by
 * OnMenu, then taps, drags or calls a panel's own opener, and waits a moment before it ends. The
 * pages named "_meets" and the new player's also hand over PlatesUnderButtons, which reads the
 * running scene to work out the map offsets worth picturing. The `pages` object at the end passes
 * the three Add functions to the gallery.
 */
#include "game/config/ItemType.h"
#include "game/menu/levels/EventLevelSelectorController.h"
#include "game/menu/levels/EventRewardIntroController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/menu/panels/FeedbackController.h"
#include "game/menu/panels/SubcribePanelController.h"
#include "game/menu/panels/UpdateVersionPanel.h"
#include "game/menu/rewards/LevelUpPanelController.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {

using namespace game;

namespace {

/// The script that brings a player with a full purse to the menu, with nothing open.
std::string OnMenu(std::string_view progress, std::string_view setUp = {}) {
    // `setUp` comes after the purse and before the menu opens, so a page can replace an amount:
    // "save gold 20" follows "save gold 1250" and wins. Left empty, it adds just a blank line.
    return fmt::format("progress {}\nsave gold 1250\nsave ruby 85\nsave xp 2100\n{}\nmenu\n", progress, setUp);
}

/// Where a name plate and a button over the map would overlap across, at the map's present offset: the button's
/// distance to the right of the plate, in canvas pixels. None when they lie apart up and down.
std::optional<float> Meeting(const Rect& plate, const Rect& button) {
    // Near misses count, for what the buttons wear above them, such as a "New" tag.
    constexpr float kReach = 60;
    // Both rectangles are brought to canvas pixels first, so that kReach and the distance are in
    // the same unit. A plate that spans 100 to 200 up and down meets a button that begins at 250,
    // since the gap of 50 is within reach, but not one that begins at 261.
    const Rect canvasPlate{WorldToCanvas(plate.min), WorldToCanvas(plate.max)};
    const Rect canvasButton{WorldToCanvas(button.min), WorldToCanvas(button.max)};
    if (canvasPlate.min.y > canvasButton.max.y + kReach || canvasButton.min.y > canvasPlate.max.y + kReach)
        return std::nullopt;
    // Negative when the button lies to the left of the plate.
    return canvasButton.Centre().x - canvasPlate.Centre().x;
}

/// Each offset of the map at which a restaurant's plates stand under a button that lies over the map, or as near as
/// the map goes.
std::vector<Gallery::Moment> PlatesUnderButtons(Session&) {
    // Offsets closer than this show the same.
    constexpr float kSameOffset = 24;
    const std::vector<Ref<RestaurantButton>> restaurants = FindAll<RestaurantButton>();
    const Node* hud = FindNode("Hud");
    if (restaurants.empty() || !hud) Fail("the map is not shown");
    // The first restaurant's scroll view serves for the whole map. The moments keep a reference to
    // it, so the map must stay loaded while they run.
    ScrollView& view = *restaurants.front()->GetNode().Parent()->GetInParents<ScrollView>();
    std::vector<Gallery::Moment> moments;
    std::vector<float> offsets;
    for (const Ref<RestaurantButton>& restaurant : restaurants) {
        for (const TapArea* area : Tappable()) {
            // Tap areas outside the Hud are passed over, so that plates are compared with the
            // buttons over the map and not with what lies on it.
            if (!area->GetNode().IsWithin(*hud)) continue;
            const auto apart = Meeting(restaurant->Plates(), area->WorldBounds());
            if (!apart) continue;
            // A smaller offset moves the plates to the right. At offset 500, a button 200 to the
            // right of a plate asks for 300; one 700 to the right asks for -200, which is held at
            // 0.
            const float offset = std::clamp(view.Offset() - *apart, 0.f, view.Range());
            // The first pair to reach an offset names its moment. With 300 kept, 320 is dropped
            // and 324 stays. Pairs held at the same end of the map fall together here too.
            if (std::ranges::any_of(offsets, [offset](float other) { return std::abs(other - offset) < kSameOffset; }))
                continue;
            offsets.push_back(offset);
            // The offset is absolute and copied into the moment, so a moment does not depend on
            // where the one before it left the map.
            moments.push_back({fmt::format("{}_{}", restaurant->GetNode().Name(), area->GetNode().Name()),
                               [offset, &view](Session& later) {
                                   view.SetOffset(offset);
                                   // The docks glide clear of the plates that come beneath them.
                                   later.Wait(1.5f);
                               }});
        }
    }
    return moments;
}

void AddMaps(Gallery& gallery) {
    // Indexed by zone: the progress at a place goes with the zone_index preference of the same
    // number.
    constexpr const char* kProgress[] = {"6-2", "10-2", "14-2"};
    gallery.Add(
        "menu/map_new_player_meets", [](Session& session) { RunScript(session, OnMenu("1-4")); }, PlatesUnderButtons);
    for (int zone = 0; zone < 3; ++zone) {
        // The lambda below takes its own copy of this script, which would otherwise end with the
        // turn of the loop.
        const std::string start = OnMenu(kProgress[zone], fmt::format("pref zone_index {}", zone));
        gallery.Add(
            fmt::format("menu/map{}_meets", zone), [start](Session& session) { RunScript(session, start); },
            PlatesUnderButtons);
        // Dragging to the right pulls the west of the map into view, and dragging to the left the
        // east.
        gallery.AddScript(fmt::format("menu/map{}_west", zone), start + "drag 300 400 1000 400\nwait 1");
        gallery.AddScript(fmt::format("menu/map{}_east", zone), start + "drag 1000 400 300 400\nwait 1");
        // The clock is set ahead of the progress and the menu, so that both come about on the
        // winter day.
        gallery.AddScript(fmt::format("menu/map{}_winter", zone), "time 2026-12-20T10:00:00Z\n" + start);
    }
    gallery.AddScript("menu/map_new_player", OnMenu("1-4"));
    gallery.AddScript("menu/first_tutorial", "progress 1-2\nuntil shown RestaurantTutorial\nwait 1");
    gallery.AddScript("menu/zones", OnMenu("7-5") + "tap Zones\nuntil scene Zones\nwait 1");
}

void AddRestaurantPanels(Gallery& gallery) {
    // `setUp` runs before the menu opens and `steps` once Restaurant1 has been tapped. So "energy"
    // empties the energy first, and taps Play only on the open panel.
    const auto add = [&gallery](const std::string& name, std::string_view steps, std::string_view setUp = {}) {
        gallery.AddScript("menu/" + name,
                          fmt::format("{}tap Restaurant1\nwait 1\n{}\nwait 1.2", OnMenu("1-12", setUp), steps));
    };
    add("levels", "tap Booster110000\ntap Objective", "item 110000 2");
    // Written out instead of using `add`, because the drag is a call on the session that must fall
    // between two scripts: the panel has to be open before it, and KeyBox is tapped after it.
    gallery.Add("menu/key_box", [](Session& session) {
        RunScript(session, OnMenu("1-12", "") + "tap Restaurant1\nwait 1");
        session.Drag({-3.6, -0.9}, {-3.6, 3.6});  // In the world, so that it scrolls the list on any display.
        RunScript(session, "wait 1\ntap KeyBox\nwait 1.2");
    });
    add("locked_booster", "tap Booster130000");
    add("advice", "tap Tip");
    add("advice_followed", "tap Tip\nwait 1\ntap Follow");
    add("machines", "tap MachinesTab");
    add("ingredients", "tap IngredientsTab");
    add("shortfall", "tap MachinesTab\nwait 1\ntap Upgrade", "save gold 20");
    add("energy", "tap Play", "save energy 0");
    gallery.AddScript("menu/locked_restaurant", OnMenu("1-12") + "tap Restaurant3\nwait 1");

    // The map is dragged to its east before SwitchZone is tapped. Both pages below take this way
    // and differ in progress: 5-2 for the locked zone, and 7-1 with zone_index put back to 0 for
    // the next.
    const std::string toFerry = "drag 1000 400 300 400\nwait 1\ntap SwitchZone\nwait 1";
    gallery.AddScript("menu/locked_zone", OnMenu("5-2") + toFerry);
    gallery.AddScript("menu/next_zone", OnMenu("7-1", "pref zone_index 0") + toFerry);

    // Ends with a line break, so that the pages below can add their steps straight on.
    const std::string atTruck = OnMenu("2-6", "item 102000 4") + "tap IceCreamTruck\nwait 1\n";
    gallery.AddScript("menu/truck", atTruck);
    gallery.AddScript("menu/truck_upgrade", atTruck + "tap ShowUpgrade\nwait 1");
    gallery.AddScript("menu/truck_show", atTruck + "tap ShowUpgrade\nwait 1\ntap IceCreamPanel1/Upgrade\nwait 2.6");
}

void AddOtherPanels(Gallery& gallery) {
    // `open` runs once the menu stands, so these panels are opened by the game's own calls and not
    // by taps.
    const auto add = [&gallery](const std::string& name, const Action& open) {
        gallery.Add("menu/" + name, [open](Session& session) {
            RunScript(session, OnMenu("2-6"), "the way to the menu");
            open();
            session.Wait(1.2f);
        });
    };
    add("reward",
        [] { RewardPanelController::Init({.gold = 500, .ruby = 10, .canDouble = true, .adsName = "default"}); });
    // The result of BlockReward is dereferenced, so the index has to be one that yields a reward.
    add("reward_many", [] { RewardPanelController::Init(*EventLevelSelectorController::BlockReward(2)); });
    add("level_up", [] { LevelUpPanelController::Spawn(12, 3); });
    add("event_intro", [] { EventRewardIntroController::Spawn(52, *EventLevelSelectorController::BlockReward(1)); });
    add("event_levels", [] { OpenPanel<EventLevelSelectorController>("EventLevelSelector", 51).Init(); });
    add("update", [] { UpdateVersionPanel::Init(false); });
    add("feedback", FeedbackController::Spawn);
    add("terms", SubcribePanelController::Spawn);
}

const Gallery::Pages pages([](Gallery& gallery) {
    AddMaps(gallery);
    AddRestaurantPanels(gallery);
    AddOtherPanels(gallery);
});

}  // namespace

}  // namespace playtest
