/*
 * Builds a zone's scrolling map from its plan, fits it to the screen and keeps its restaurants in
 * step with the player's progress. Build creates the nodes once; Update then refits them whenever
 * the screen size changes. InitiateResBtns must be called again after progress changes, since
 * nothing here watches the data. Map positions run against the scroll offset: the offset is 1070
 * minus the position, so a smaller position shows more of the right.
 */
#include "game/menu/map/RestaurantCollection.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuGuide.h"
#include "game/menu/map/AirPlaneAnimationController.h"
#include "game/menu/map/MapPlan.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr int kMapLayer = 1;
constexpr float kLeftEnd = 1070;
/// The position at which the middle of the map is in the middle of the screen.
constexpr float kCentred = 700;
/// How far past an end, as a share of the way, the map can be pulled before it snaps back.
constexpr float kSlack = 0.08f;
constexpr float kTopBarRoom = 20;
/// What the buttons along the screen's foot take of its height, with the tags that they wear above them, and a gap
/// over those. On a short screen the map rises so that the lowest name plates stand clear of it.
constexpr float kFootRoom = 184;

constexpr int kZoneIntroduction = 204;
/// By zone.
constexpr int kSwitchZoneTutorials[] = {205, 207};

// The position at which the map's right end shows. The narrower the screen, the smaller the value
// and so the longer the way to scroll: 920 pixels below an aspect of 1.5, but 610 from 1.95 up.
float RightEnd() {
    const float aspect = App().GetScreen().Aspect();
    if (aspect < 1.5f) return 150;
    if (aspect < 1.7f) return 300;
    return aspect < 1.95f ? 330 : 460;
}

}  // namespace

RestaurantCollection& RestaurantCollection::AddTo(Node& scene, int zone) {
    Node& node = scene.AddCanvas("ZoneCanvas", kMapLayer).AddChild("Map").FillScreen();
    RestaurantCollection& collection = node.Add<RestaurantCollection>(zone);
    collection.Build();
    return collection;
}

void RestaurantCollection::Build() {
    const MapPlan plan = MapPlan::Load(fmt::format("zone_{}", zone));
    resBackground = GetNode().Add<ScrollView>(ScrollView::Direction::Horizontal);
    map = resBackground->Content().AddChild("Coast").SetAnchor(anchor::kLeft);
    AddProps(map->AddChild("Scenery"), plan.scenery);
    auto& airplane = map->AddChild("Airplane").SetPosition(plan.airplane.Position()).Add<AirPlaneAnimationController>();
    truckPlace = map->AddChild("TruckPlace").SetPosition(plan.truck.Position());
    for (const MapRestaurant& restaurant : plan.restaurants) {
        restaurantButtons.emplace_back(RestaurantButton::AddTo(*map, restaurant.id, restaurant.Position()));
    }
    AddFerry(plan.ferry.Position());
    AddProps(map->AddChild("Overhead"), plan.overhead);

    // The airplane is captured by reference, which holds because it lives on a node under this
    // map.
    resBackground->scrolled.Connect(this, [this, &airplane](float value) {
        airplane.OnScrollValueChange(value);
        OnScrollValueChange(value);
    });
    // Sizes the content at once, so that the map is in place before the first Update.
    FitScreen();
}

void RestaurantCollection::AddFerry(Vec2 place) {
    // The box is centred 70 above the planned point and the ferry hangs 50 below that centre,
    // which leaves it 20 above the point.
    switchZoneBtn = ui::AddBox(*map, {340, 260}, "SwitchZone").SetPosition(place + Vec2{0, 70});
    ferry = ui::AddPicture(*switchZoneBtn, "menu/props/ferry");
    ui::Bob(ferry->GetNode().SetPosition(Vec2{0, -50}), 5, 3);
    ui::Pin(ui::AddTag(*switchZoneBtn, Loc("menu.next_zone"), ui::Hue::Gold).node, anchor::kTop, {0, 20})
        .SetLayer(kMapNamesLayer);
    ui::MakeTappable(*switchZoneBtn, [] { MainMenuController::instance->OnClickSwitchZone(); });
}

void RestaurantCollection::FitScreen() {
    const Vec2 screen = GetNode().Size();
    // Runs every frame, so it stores the new size and leaves at once when nothing has changed.
    if (std::exchange(fittedSize, screen) == screen) return;
    resBackground->Content().SetSize({screen.x + kLeftEnd - RightEnd(), screen.y});
    float lowestPlate = 0;
    for (const auto& button : restaurantButtons) lowestPlate = std::min(lowestPlate, button->PlateFoot());
    // On a screen 1080 high with the lowest plate at -400, the map rises by 184 - 540 + 400 = 44.
    // With that plate at -300 the sum is -56, and the limit lets the map sink by only 20.
    // PlateFoot is measured in the map's own space, so an earlier lift does not add up.
    const float lift = std::max(-kTopBarRoom, kFootRoom - screen.y / 2 - lowestPlate);
    // At offset 0 the map's middle lies 370 right of the screen's middle; scrolling by 370, to
    // position 700, centres it.
    map->SetPosition(Vec2{screen.x / 2 + kLeftEnd - kCentred, lift});
}

void RestaurantCollection::SetMapPosition(float x) {
    resBackground->SetOffset(kLeftEnd - x);
}

// Plates that merely touch the range do not count, and the result is empty when none reaches in.
// The first match seeds the maximum, so tops below zero are kept as they are.
std::optional<float> RestaurantCollection::HighestPlate(float left, float right) const {
    std::optional<float> highest;
    for (const auto& button : restaurantButtons) {
        const Rect plates = button->Plates();
        if (plates.max.x > left && plates.min.x < right)
            highest = std::max(highest.value_or(plates.max.y), plates.max.y);
    }
    return highest;
}

// The value runs from 0 at the left end to 1 at the right. With 610 pixels to scroll, the map can
// be pulled about 49 past an end before it jumps back.
void RestaurantCollection::OnScrollValueChange(float value) {
    if (value < -kSlack) SetMapPosition(kLeftEnd);
    if (value > 1 + kSlack) SetMapPosition(RightEnd());
}

void RestaurantCollection::InitiateResBtns() {
    DataController& data = DataController::Instance();
    const auto tint = [&data](int id) { return data.IsRestaurantUnlocked(id) ? Color{} : kLockedTint; };
    for (const auto& button : restaurantButtons) {
        button->SetUpMaterial(tint(button->resIndex));
        button->ShowKeyBanner();
    }
    // The ferry is tinted by the first restaurant beyond this zone, so it looks locked until that
    // one opens.
    ferry->SetTint(tint(Zones::kLastRestaurant.at(zone) + 1));
    if (zone == 1 && !data.HasCompletedTutorial(kZoneIntroduction)) {
        // Recorded before the banner plays, so a later refresh does not show it again.
        data.CompleteTutorial(kZoneIntroduction);
        PlayZoneIntroduction();
    }
}

Node* RestaurantCollection::GetRestaurantById(int resIndex) const {
    for (const auto& button : restaurantButtons) {
        if (button->resIndex == resIndex) return &button->GetNode();
    }
    // Reached only when no button matched, so a map that has its own button for this restaurant
    // returns that one instead of the ferry.
    return resIndex == Zones::kLastRestaurant.front() + 1 ? switchZoneBtn.Get() : nullptr;
}

void RestaurantCollection::CelebrateOpening(int resIndex) {
    Node* button = GetRestaurantById(resIndex);
    if (!button) return;
    AudioController::PlaySfx("sfx/unlock");
    ui::Punch(*button);
    ui::BurstSparkles(button->WorldPosition().XY(), 280);
    ui::ThrowConfetti();
}

void RestaurantCollection::PlayZoneIntroduction() const {
    Node& banner = ui::AddColumn(ui::EffectsCanvas(), 0).SetName("ZoneIntroduction");
    ui::AddRays(banner, 900);
    ui::AddLabel(banner, Loc("zone.welcome"), ui::kTitle);
    ui::AddRibbon(banner, Zones::Name(zone), 900, ui::Hue::Teal);
    ui::PopIn(banner);
    // The banner removes itself after its wait and fade. The callback captures only the banner, so
    // it does not depend on this map still being there.
    Animate(banner, "leave").Wait(1.8f).FadeTo(banner, 0, 0.2f).Call([&banner] { banner.Destroy(); });
}

void RestaurantCollection::ShowSwitchZoneTutorial() {
    DataController& data = DataController::Instance();
    // The bounds check has to come first, as it guards the lookup by zone: a zone without an entry
    // gets no tutorial.
    if (zone >= std::ssize(kSwitchZoneTutorials) || data.HasCompletedTutorial(kSwitchZoneTutorials[zone])) return;
    data.CompleteTutorial(kSwitchZoneTutorials[zone]);
    ShowMenuGuide({"SwitchZoneTutorial", "zone.tap_ferry", "tut_switch_zone"}, *switchZoneBtn, this,
                  [] { MainMenuController::instance->OnClickSwitchZone(); });
}

}  // namespace game
