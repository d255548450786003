#include "game/menu/MenuHud.h"

#include "game/account/ProfilePicController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/energy/EnergyController.h"
#include "game/menu/hooks/ShopHooks.h"
#include "game/settings/EnableVersionApp.h"
#include "game/settings/SandwichPanelController.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr float kMargin = 24;
constexpr float kDockWidth = 216;
/// What the top bar and the bottom rows take of the screen's height.
constexpr float kTopBarHeight = 128;
constexpr float kBottomRowHeight = 136;
/// More than a dock's padding, and less than any button.
constexpr float kEmptyDockLength = 64;

HudCounter& Follow(ui::Counter& chip, std::function<int()> stored) {
    return chip.Icon().GetNode().Add<HudCounter>(std::move(stored), [&chip](int amount) { chip.SetValue(amount); });
}

ScrollView& AddSideDock(Node& hud, std::string name, Vec2 corner) {
    ScrollView& dock = ui::AddScrollList(hud, std::move(name), {kDockWidth, 0}, ScrollView::Direction::Vertical, 22);
    dock.GetNode().Dock(corner, {0, -kTopBarHeight});
    // A pale rail sets the buttons off from the buildings that pass behind them.
    ui::AddBackground(dock.Content(), "ui/well").GetNode().Stretch({6, 0, 6, 0}).SetAlpha(0.8f);
    return dock;
}

/// A dock is no longer than its buttons, so that the map below them can be tapped, and reaches down `reach` at most,
/// where it would cover something. A fuller one scrolls: shrunk, its captions would be too small to read.
void FitDock(ScrollView& dock, float room, float reach) {
    const float length = dock.Content().Size().y;
    const Vec2 size{kDockWidth, std::min({length, room, reach})};
    // An empty one is neither seen nor in the way of taps on the map.
    const bool isEmpty = length <= kEmptyDockLength;
    Node& node = dock.GetNode().SetAlpha(isEmpty ? 0 : 1).SetTakesTaps(!isEmpty);
    if (node.Size() != size) node.SetSize(size);
}

/// Its buttons are small enough to stay below the name plates on the piers.
Node& AddBottomRow(Node& hud, Vec2 corner, float inset) {
    return ui::AddRow(hud, 32).Dock(corner, {inset, 24});
}

}  // namespace

MenuHud& MenuHud::AddTo(Node& scene) {
    Node& node = scene.AddCanvas("CanvasUI", ui::layer::kHud).AddChild("Hud").FillScreen();
    MenuHud& hud = node.Add<MenuHud>();
    hud.AddDocks();
    hud.AddPlayer(ui::AddRow(node, 14).Dock(anchor::kTopLeft, {kMargin, -10}));
    Node& purse = ui::AddRow(node, 22).Dock(anchor::kTopRight, {-kMargin, -12});
    hud.AddPurse(purse);
    hud.sideMenu = AddSideMenu(purse);
    Text& version = ui::AddLabel(node, {}, ui::Outlined(28), {260, 40});
    version.GetNode().Dock(anchor::kBottom, {0, 4}).SetAlpha(0.7f).Add<EnableVersionApp>(version);
    DataController::Instance().onDataChange.Connect(hud, [&hud] {
        for (const auto& counter : {hud.gold, hud.ruby, hud.experience}) counter->OnDataChange();
    });
    return hud;
}

void MenuHud::AddPlayer(Node& row) {
    AddProfilePic(row, 120);
    Node& box = ui::AddBox(row, {370, 100}, "Experience");
    ui::ProgressBar& bar = ui::AddProgressBar(box, {.size = {310, 60}, .hue = ui::Hue::Blue});
    bar.GetNode().Dock(anchor::kRight);
    Node& star = ui::Pin(ui::AddIcon(box, "ui/round_violet", 96).GetNode(), anchor::kLeft, {52, 2});
    Text& levelText = ui::AddLabel(star, {}, ui::Outlined(42), {84, 60});
    levelText.GetNode().SetName("PlayerLevel");
    const auto show = [&bar, &levelText](int total) {
        GameData reached;
        reached.xp = total;
        levelText.SetText(reached.Level());
        bar.SetProgress(reached.GetLevelRemainExperience(), reached.GetLevelUpExperience());
    };
    experience = star.Add<HudCounter>(
        [] { return DataController::Instance().Experience() - LevelDataController::Instance().collectedExperience; },
        show);
}

void MenuHud::AddPurse(Node& row) {
    DataController& data = DataController::Instance();
    ui::AddCounter(row, "Keys", "icons/key", {}, 210).SetValue(data.GetTotalKeyGranted());
    EnergyController::AddTo(row);
    // The pay of a level just won is in the save already, and is counted once the menu shows it arriving.
    gold = Follow(ui::AddCounter(row, "Gold", "icons/gold", ShopHooks::OpenGoldShop),
                  [&data] { return data.Gold() - LevelDataController::Instance().collectedGold; });
    ruby = Follow(ui::AddCounter(row, "Ruby", "icons/ruby", ShopHooks::OpenRubyShop, 280),
                  [&data] { return data.Ruby(); });
}

void MenuHud::AddDocks() {
    eventDock = AddSideDock(GetNode(), "EventDock", anchor::kTopLeft);
    offerDock = AddSideDock(GetNode(), "OfferDock", anchor::kTopRight);
    constexpr float kInset = 38;
    placesDock = AddBottomRow(GetNode(), anchor::kBottomLeft, kInset).SetName("PlacesDock");
    ui::AddIconButton(*placesDock, "Zones", "icons/map", Loc("menu.zones"),
                      [] { MainMenuController::instance->OnClickZoneBtn(); });
    Node& corner = AddBottomRow(GetNode(), anchor::kBottomRight, -kInset);
    shopDock = ui::AddRow(corner, 32).SetName("ShopDock");
    shopIcon = ui::AddIconButton(corner, "Shop", "icons/shop", Loc("menu.shop"), ShopHooks::OpenShop).GetNode();
}

void MenuHud::Update() {
    MakeWayForDrawer();
    const float room = GetNode().Size().y - kTopBarHeight - kBottomRowHeight;
    eventRoom = GlideTo(eventRoom, RoomAbovePlates(*eventDock, room));
    FitDock(*eventDock, room, eventRoom);
    offerRoom = GlideTo(offerRoom, RoomAbovePlates(*offerDock, room));
    FitDock(*offerDock, room, offerRoom);
}

float MenuHud::DrawerRoom() const {
    /// Between the dock and the drawer beside it.
    constexpr float kDrawerGap = 12;
    if (!sideMenu || !sideMenu->IsOpen()) return 0;
    const float edge = GetNode().Size().x / 2;
    return std::max(0.f, edge - WorldToCanvas(sideMenu->DrawerArea().min).x + kDrawerGap);
}

void MenuHud::MakeWayForDrawer() {
    /// About as fast as the drawer comes down, so that it never lies over a button on the way.
    constexpr float kShiftPerSecond = 1600;
    const float wanted = DrawerRoom();
    if (wanted == offerShift) return;
    const float step = Time::RealDelta() * kShiftPerSecond;
    offerShift = wanted > offerShift ? std::min(wanted, offerShift + step) : std::max(wanted, offerShift - step);
    offerDock->GetNode().Dock(anchor::kTopRight, {-offerShift, -kTopBarHeight});
}

float MenuHud::GlideTo(float shown, float wanted) {
    // A dock shortens, and scrolls, while a building's plates pass beneath it, and glides back after. Its buttons keep
    // their size, and their words with it.
    constexpr float kGlidePerSecond = 8;
    /// Closer than this, it settles, so that a resting dock is not laid out again.
    constexpr float kSettled = 0.5f;
    const float step = std::min(1.f, Time::RealDelta() * kGlidePerSecond);
    return shown > 0 && std::abs(wanted - shown) > kSettled ? Lerp(shown, wanted, step) : wanted;
}

float MenuHud::RoomAbovePlates(const ScrollView& dock, float room) const {
    /// Between the dock and a plate below it.
    constexpr float kPlateGap = 12;
    /// The least that a dock keeps, so that its first button always shows.
    constexpr float kLeastRoom = 180;
    if (!map) return room;
    // Its top stays put as it shortens, and its width does not change.
    const Rect rect = dock.GetNode().WorldRect();
    const std::optional<float> plate = map->HighestPlate(rect.min.x, rect.max.x);
    if (!plate) return room;
    const float dockTop = WorldToCanvas(Vec2{0, rect.max.y}).y;
    return std::clamp(dockTop - WorldToCanvas(Vec2{0, *plate}).y - kPlateGap, std::min(kLeastRoom, room), room);
}

}  // namespace game
