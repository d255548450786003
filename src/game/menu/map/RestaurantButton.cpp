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
/// Where the foot of the name plate lies, below the button's lower edge. A long name takes a second line above it, so
/// that the plate keeps clear of the buttons along the screen's foot.
constexpr float kPlateFoot = -6;
constexpr float kPlaySize = 84;
/// How far the play button swells and shrinks.
constexpr float kPlayPulse = 0.1f;
/// At the right end of the name plate, clear of it.
constexpr Vec2 kPlayPlace{kPlateWidth / 2 + kPlaySize / 2 + 10, -170};
/// The key banner is drawn small, over the building; its count is sized so as to stay readable there.
constexpr float kKeyBannerScale = 0.68f;
/// Between the top of the name plate, of one line or two, and the key banner above it.
constexpr float kKeyBannerGap = 8;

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

    // Its glints twinkle over the building, beneath the name. The play button beside the name opens the restaurant,
    // as the building does: it looks like every other play button, so it must answer as one.
    const auto open = [resIndex] { MainMenuController::instance->OnSelectRestaurant(resIndex); };
    button.highlight = ui::AddSparkles(node, kSize * 0.8f, 7);
    ui::PushButton& playTap =
        ui::AddRoundButton(*button.highlight, "PlayButton", "icons/play", open, ui::Hue::Green, kPlaySize);
    // It pulses, and its tap area stays as large as the least tap size when it shrinks.
    playTap.SetBox(Vec2{1, 1} * (ui::kLeastTapSize / (1 - kPlayPulse)));
    // Beside the name plate and above the buildings, as the plate is.
    Node& play = playTap.GetNode().SetPosition(kPlayPlace).SetLayer(kMapNamesLayer);
    ui::Pulse(play, kPlayPulse);
    button.playButton = play;

    Node& plate = ui::AddCardColumn(node, {kPlateWidth, 0}, "ui/chip", 0);
    plate.Add<OutOfLayout>();
    plate.Dock(anchor::kBottom, {0, kPlateFoot});
    button.namePlate = plate.SetLayer(kMapNamesLayer);
    plate.SetName("NamePlate").Get<Column>()->SetOptions({.padding = {20, 10, 20, 16}});
    ui::AddLabel(plate, Loc(fmt::format("res_name_{}", resIndex)), ui::Plain(32), {kPlateWidth - 40, 0});

    button.keyBannerObject = ui::Pin(ui::AddCardRow(node, {}, "ui/plate_dark", 8), anchor::kBottom)
                                 .SetScale(kKeyBannerScale)
                                 .SetLayer(kMapNamesLayer);
    ui::AddIcon(*button.keyBannerObject, "icons/lock", 60);
    button.keyText =
        ui::AddLabel(*button.keyBannerObject, {}, ui::Outlined(std::ceil(ui::kLeastTextSize / kKeyBannerScale)));
    ui::Sway(ui::AddIcon(*button.keyBannerObject, "icons/key", 60).GetNode());

    ui::MakeTappable(node, open);
    return button;
}

float RestaurantButton::PlateFoot() const {
    return GetNode().Position().y - kSize.y / 2 + kPlateFoot;
}

void RestaurantButton::LateUpdate() {
    // The key banner stands on the name plate, which grows upwards when the name takes two lines.
    const float bannerFoot = kPlateFoot + namePlate->Size().y + kKeyBannerGap;
    keyBannerObject->SetPosition(Vec2{0, bannerFoot + keyBannerObject->Size().y * kKeyBannerScale / 2});
    // A plate that an edge of the screen would cut slides in, as far as it can while it still stands under its
    // building, and the play button beside it goes along.
    constexpr float kEdgeMargin = 12;
    constexpr float kFarthestSlide = kPlateWidth / 3;
    const float slid = namePlate->Position().x;
    const Rect rect = namePlate->WorldRect();
    const float left = WorldToCanvas(rect.min).x - slid;
    const float right = WorldToCanvas(rect.max).x - slid;
    const float edge = App().GetScreen().VisibleSize().x / 2 - kEdgeMargin;
    const float slide =
        std::clamp(std::max(-edge - left, 0.f) + std::min(edge - right, 0.f), -kFarthestSlide, kFarthestSlide);
    if (slide == slid) return;
    namePlate->SetPosition(Vec2{slide, kPlateFoot});
    playButton->SetPosition(kPlayPlace + Vec2{slide, 0});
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
