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
constexpr float kPlateWidth = 330;
/// The key banner is drawn small, over the building; its count is sized so as to stay readable there.
constexpr float kKeyBannerScale = 0.68f;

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

    // A long name takes a second line, and the plate grows to hold it.
    Node& plate = ui::Pin(ui::AddCardColumn(node, {kPlateWidth, 0}, "ui/chip", 0), anchor::kBottom, {0, 26});
    button.namePlate = plate;
    plate.SetName("NamePlate").Get<Column>()->SetOptions({.padding = {20, 10, 20, 16}});
    ui::AddLabel(plate, Loc(fmt::format("res_name_{}", resIndex)), ui::Plain(32), {kPlateWidth - 40, 0});

    button.keyBannerObject =
        ui::Pin(ui::AddCardRow(node, {}, "ui/plate_dark", 8), anchor::kCentre, {0, -114}).SetScale(kKeyBannerScale);
    ui::AddIcon(*button.keyBannerObject, "icons/lock", 60);
    button.keyText =
        ui::AddLabel(*button.keyBannerObject, {}, ui::Outlined(std::ceil(ui::kLeastTextSize / kKeyBannerScale)));
    ui::Sway(ui::AddIcon(*button.keyBannerObject, "icons/key", 60).GetNode());
    button.highlight = ui::AddSparkles(node, kSize * 0.8f, 7);
    // At the right end of the name plate, clear of it.
    constexpr float kPlaySize = 84;
    const Vec2 playPlace{kPlateWidth / 2 + kPlaySize / 2 + 10, -170};
    Node& play = ui::AddIcon(*button.highlight, "ui/round_green", kPlaySize).GetNode().SetPosition(playPlace);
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
