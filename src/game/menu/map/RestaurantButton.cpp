#include "game/menu/map/RestaurantButton.h"

#include "game/config/LevelData.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr Vec2 kSize{400, 400};
/// How far the base of the building lies above the button's lower edge, where the name plate is.
constexpr float kFootHeight = 70;

}  // namespace

std::string BuildingSprite(int chapter) {
    if (chapter >= kFirstEventChapter) return fmt::format("menu/event_buildings/restaurant{}", chapter);
    return fmt::format("menu/buildings{}/restaurant{}", Zones::Of(chapter), chapter);
}

std::string RestaurantName(int chapter) {
    const std::string key = fmt::format("res_name_{}", chapter);
    return Localization::Has(key) ? Localization::Get(key)
                                  : GameStore::For(chapter).RequireRestaurant(chapter).restaurantName;
}

RestaurantButton& RestaurantButton::AddTo(Node& map, int resIndex, Vec2 foot) {
    Node& node = ui::AddBox(map, kSize, fmt::format("Restaurant{}", resIndex));
    node.SetPosition(foot + Vec2{0, kSize.y / 2 - kFootHeight});
    RestaurantButton& button = node.Add<RestaurantButton>(resIndex);
    button.building = ui::AddPicture(node, BuildingSprite(resIndex));
    button.building->GetNode().SetAnchor(anchor::kBottom).SetPosition(Vec2{0, kFootHeight});

    Node& plate = ui::Pin(ui::AddBox(node, {330, 64}, "NamePlate"), anchor::kBottom, {0, 26});
    button.namePlate = plate;
    ui::AddBackground(plate, "ui/chip");
    ui::AddLabel(plate, Loc(fmt::format("res_name_{}", resIndex)), ui::Plain(32)).GetNode().Stretch({20, 4, 20, 10});

    button.keyBannerObject =
        ui::Pin(ui::AddCardRow(node, {}, "ui/plate_dark", 8), anchor::kCentre, {0, -114}).SetScale(0.68f);
    ui::AddIcon(*button.keyBannerObject, "icons/lock", 60);
    button.keyText = ui::AddLabel(*button.keyBannerObject, {}, ui::Outlined(40));
    ui::Sway(ui::AddIcon(*button.keyBannerObject, "icons/key", 60).GetNode());
    button.highlight = ui::AddSparkles(node, kSize * 0.8f, 7);
    Node& play = ui::AddIcon(*button.highlight, "ui/round_green", 84).GetNode().SetPosition(Vec2{190, -170});
    ui::AddIcon(play, "icons/play", 46).GetNode().SetPosition(Vec2{2, 3});
    ui::Pulse(play, 0.1f);
    button.playButton = play;

    ui::MakeTappable(node, [resIndex] { MainMenuController::instance->OnSelectRestaurant(resIndex); });
    return button;
}

Rect RestaurantButton::BuildingRect() const {
    return building->GetNode().PixelTransform().Bounds(building->DrawnRect());
}

Rect RestaurantButton::Outline() const {
    const Rect outline = GetNode().WorldRect().Union(BuildingRect());
    return highlight->IsActive() ? outline.Union(playButton->WorldRect()) : outline;
}

void RestaurantButton::ShowKeyBanner() {
    DataController& data = DataController::Instance();
    const bool isOpen = data.IsRestaurantUnlocked(resIndex);
    keyText->SetText(fmt::format("{}/{}", data.GetTotalKeyGranted(), data.RequireRestaurant(resIndex).keyRequired));
    keyBannerObject->SetActive(!isOpen);
    highlight->SetActive(isOpen && !data.IsRestaurantUnlocked(resIndex + 1) && !data.HasRestaurantRewarded(resIndex));
}

Rect RestaurantButton::Plates() const {
    Rect plates = namePlate->WorldRect();
    if (keyBannerObject->IsActive()) plates = plates.Union(keyBannerObject->WorldRect());
    if (highlight->IsActive()) plates = plates.Union(playButton->WorldRect());
    return plates;
}

}  // namespace game
