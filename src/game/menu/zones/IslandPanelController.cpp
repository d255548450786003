/*
 * Runs the zone chooser as a circle of islands turned by arrows, taps or dragging. Its state is
 * `currentPosition`, a continuous place on the circle, and `selectedIndex`, the island it is
 * heading for. ScrollTo animates the first towards the second, and UpdatePosition places all the
 * islands from it. Leaving by either way sets `isQuit`, which blocks a second departure.
 */
#include "game/menu/zones/IslandPanelController.h"

#include "engine/input/Input.h"
#include "game/frame/AudioController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/map/MapPlan.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kScroll = "scroll";
constexpr float kScrollSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.2f;

}  // namespace

void IslandPanelController::BuildScene(Node& root) {
    Node& canvas = root.AddCanvas("Zones", ui::layer::kHud);
    AddProps(canvas.AddChild("Sea"), MapPlan::Load("open_sea").scenery);
    Node& carousel = canvas.AddChild("Carousel").FillScreen();
    IslandPanelController& panel = carousel.Add<IslandPanelController>();
    for (int i = 0; i < kIslands; ++i) {
        // Islands are added in order, so an index into `pool` is also the zone's index. The loop
        // variable is captured by value, as the tap comes long after the loop.
        panel.pool.emplace_back(IslandElement::AddTo(carousel, i, [&panel, i] { panel.SelectCell(i); }));
    }
    Node& hud = canvas.AddChild("Hud").FillScreen();
    ui::Pin(ui::AddRibbon(hud, Loc("zone.choose"), 900).node, anchor::kTop, {0, -100});
    ui::AddRoundButton(hud, "Back", "icons/back", [&panel] { panel.GoBack(); })
        .GetNode()
        .Dock(anchor::kTopLeft, {24, -24});
    for (const int step : {-1, 1}) {
        // The step may lead to -1 or 4, which ScrollTo wraps round.
        const auto turn = [&panel, step] { panel.ScrollTo(panel.selectedIndex + step); };
        Node& arrow = ui::AddRoundButton(hud, step < 0 ? "Previous" : "Next",
                                         step < 0 ? "icons/arrow_left" : "icons/arrow_right", turn)
                          .GetNode();
        arrow.SetPosition(Vec2{step * 540, -390});
    }
}

void IslandPanelController::OnStarted() {
    // A negative current zone starts the circle at the first island.
    selectedIndex = std::max(Zones::Current(), 0);
    UpdatePosition(static_cast<float>(selectedIndex));
    ui::PopIn(GetNode());
}

void IslandPanelController::Update() {
    if (App().GetInput().BackReleased()) GoBack();
}

void IslandPanelController::GoBack() {
    // The exchange returns the old value, so only the first call loads the menu, and none does
    // once a zone has been chosen.
    if (!std::exchange(isQuit, true)) SceneController::Instance().LoadScene(kMainMenuScene, true);
}

void IslandPanelController::SelectCell(int index) {
    if (index < 0 || index >= kIslands || isQuit) return;
    // An island off the centre is only brought there. Whether it is open matters at the second
    // tap.
    if (index != selectedIndex) return ScrollTo(index);
    if (!Zones::IsOpen(index)) {
        AudioController::PlaySfx("sfx/error");
        ui::Wiggle(pool[index]->GetNode(), 3);
        return;
    }
    // Set before the fade, so that neither another tap nor the back button can act while it runs.
    isQuit = true;
    Animate(this).FadeTo(GetNode(), 0, kLeaveSeconds).Call([index] { MainMenuController::OnChooseZone(index); });
}

void IslandPanelController::ScrollTo(int index) {
    selectedIndex = CircularIndex(index, kIslands);
    // Takes the shorter way round: from position 3 to island 0 the remainder of -3 by 4 is 1, so
    // the circle moves on one place to 4 and not back three. The position may thus leave the range
    // 0 to 3, which does no harm because UpdatePosition takes remainders too.
    const float shortestWay = std::remainder(static_cast<float>(selectedIndex) - currentPosition, float{kIslands});
    Animate(this, kScroll)
        .Value(currentPosition, currentPosition + shortestWay, kScrollSeconds, Ease::CubicOut,
               [this](float position) { UpdatePosition(position); });
}

void IslandPanelController::UpdatePosition(float position) {
    currentPosition = position;
    for (int i = 0; i < kIslands; ++i) {
        // Gives each island an offset from -2 to 2. At position 0, island 3 gets -1 and stands on
        // the left.
        pool[i]->UpdatePosition(std::remainder(static_cast<float>(i) - position, float{kIslands}));
    }
}

bool IslandPanelController::OnBeginDrag(const Pointer&) {
    // A running scroll would keep writing the position and pull against the finger.
    KillTweens(this, kScroll);
    return true;
}

void IslandPanelController::OnDrag(const Pointer& pointer) {
    // Dragging left has a negative x and raises the position: 350 canvas pixels are half an
    // island.
    UpdatePosition(currentPosition - WorldToCanvas(pointer.delta).x / IslandElement::kSpacing);
}

void IslandPanelController::OnEndDrag(const Pointer& pointer) {
    // A short flick is enough to turn to the next island.
    constexpr float kLead = 0.35f;
    // The direction is judged from where the press began, not from the last movement. Dragging
    // left from 1 to 1.2 gives 1.55, which rounds to 2, while 1.1 gives 1.45 and falls back to 1.
    const float lead = pointer.position.x < pointer.pressPosition.x ? kLead : -kLead;
    ScrollTo(static_cast<int>(std::lround(currentPosition + lead)));
}

}  // namespace game
