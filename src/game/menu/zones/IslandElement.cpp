/*
 * Draws the islands of the zone chooser and places them on its circle. Draw paints an island with
 * its landmarks and is also used by the zone unlock panel. AddTo wraps such a picture with a
 * ribbon, a key count and a tap action, and the chooser then calls UpdatePosition on each island
 * whenever the circle turns.
 */
#include "game/menu/zones/IslandElement.h"

#include "game/data/DataController.h"
#include "game/menu/map/RestaurantButton.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

// Every row of the table below must fill all six places: Draw appends `sprite` to a std::string,
// which a null pointer would break.
struct Landmark {
    const char* sprite = nullptr;
    Vec2 place;
    float scale = 1;
};

/// What stands on each island, back to front.
constexpr Landmark kLandmarks[Zones::kCount][6] = {
    {{"coast0/tree", {-120, 80}, 0.9f},
     {"coast0/lighthouse", {150, 60}, 0.9f},
     {"buildings0/restaurant3", {10, 60}, 0.62f},
     {"buildings0/restaurant1", {-170, 0}, 0.52f},
     {"buildings0/restaurant2", {160, -10}, 0.52f},
     {"coast0/palm", {-20, -40}, 0.7f}},
    {{"coast1/chateau", {-10, 80}, 0.95f},
     {"coast1/cypress", {-170, 70}, 0.9f},
     {"coast1/cypress", {170, 70}, 1},
     {"buildings1/restaurant7", {-170, 0}, 0.55f},
     {"buildings1/restaurant9", {165, -5}, 0.55f},
     {"coast1/fountain", {0, -30}, 0.7f}},
    {{"coast2/cherry", {-150, 80}, 1},
     {"coast2/pagoda", {170, 70}, 0.8f},
     {"buildings2/restaurant14", {0, 60}, 0.62f},
     {"buildings2/restaurant11", {-170, -5}, 0.5f},
     {"buildings2/restaurant13", {170, -10}, 0.5f},
     {"coast2/gate", {0, -115}, 0.7f}},
};

}  // namespace

// A zone that does not exist gets its bare island in the default colour.
void IslandElement::Draw(Node& node, int zone) {
    const Color tint = Zones::Exists(zone) && !Zones::IsOpen(zone) ? kLockedTint : Color{};
    ui::AddPicture(node, fmt::format("menu/islands/island{}", zone)).SetTint(tint);
    // This must come before the table is indexed, as it has rows for existing zones only.
    if (!Zones::Exists(zone)) return;
    // Pictures are added in table order, so later landmarks cover earlier ones.
    for (const Landmark& landmark : kLandmarks[zone]) {
        Image& image = ui::AddPicture(node, std::string("menu/") + landmark.sprite);
        image.GetNode().SetPosition(landmark.place).SetScale(landmark.scale);
        image.SetTint(tint);
    }
}

// The nodes are nested so that movements do not clash: UpdatePosition moves and scales the outer
// one, while the bobbing acts on the picture alone and leaves the ribbon and key count still.
IslandElement& IslandElement::AddTo(Node& parent, int index, Action onClick) {
    Node& node = parent.AddChild("IslandPlace");
    Node& button = ui::AddBox(node, {700, 640}, fmt::format("Island{}", index));
    Node& picture = button.AddChild("Picture").SetPosition(Vec2{0, -20});
    Draw(picture, index);
    ui::Bob(picture, 6, 3.5f);
    const ui::Hue hue = Zones::IsOpen(index) ? ui::Hue::Green : ui::Hue::Blue;
    ui::Pin(ui::AddRibbon(button, Zones::Name(index), 680, hue).node, anchor::kBottom, {0, 50});
    // kKeysRequired is read only for a zone that exists and is still locked.
    if (Zones::Exists(index) && !Zones::IsOpen(index)) {
        const int keys = DataController::Instance().GetTotalKeyGranted();
        Node& keyCount = ui::Pin(ui::AddCardRow(button, {}, "ui/plate_dark"), anchor::kCentre, {0, 20});
        ui::AddAmount(keyCount, "icons/key", fmt::format("{}/{}", keys, Zones::kKeysRequired[index]), 80);
    }
    ui::MakeTappable(button, std::move(onClick));
    return node.Add<IslandElement>();
}

// At offset 0 the island sits at height -90 with scale 1.15. At 1 it is 700 to the side, at height
// 70 with scale 0.62, and farther out only the sideways position and the alpha still change.
void IslandElement::UpdatePosition(float offset) {
    const float distance = std::abs(offset);
    const float aside = std::min(distance, 1.f);
    GetNode().SetPosition(Vec2{offset * kSpacing, Lerp(-90.f, 70.f, aside)}).SetScale(Lerp(1.15f, 0.62f, aside));
    // The island at the back of the circle changes sides unseen.
    GetNode().SetAlpha(Clamp01(4 - distance * 2.5f)).SetTakesTaps(distance < 1.5f);
}

}  // namespace game
