/*
 * Trades a video for a free booster. A tap checks the energy and shows the video; earning the
 * reward just sets a flag, and the closing of the video decides between the roulette and the plain
 * Play button. While the button is enabled, a routine keeps changing its icon.
 */
#include "game/menu/levels/FreeBoosterLevelSelectController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/menu/energy/EnergyController.h"
#include "game/menu/levels/FreeBoostPanelController.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr float kIconSeconds = 0.4f;
/// The button shows only the first few of the boosters.
constexpr int kIcons = 3;

// Has no end of its own; RandomIcon stops it before starting another.
Routine CycleIcons(Ref<ui::PushButton> button) {
    while (true) {
        button->SetIcon(ItemLook(ItemBtnController::kBoosters[Random::Cosmetic().Range(0, kIcons)]).Icon());
        co_await Seconds(kIconSeconds);
    }
}

}  // namespace

FreeBoosterLevelSelectController& FreeBoosterLevelSelectController::AddTo(Node& parent,
                                                                          LevelSelectorController& levelSelector) {
    ui::PushButton& button =
        ui::AddButton(parent, "PlayWithBooster", Loc("common.play"), [] {}, {.hue = ui::Hue::Gold, .size = {380, 124}});
    Node& node = button.GetNode();
    ui::Pin(ui::AddIcon(node, "icons/video", 76).GetNode(), anchor::kTopRight, {-20, -8});
    auto& controller = node.Add<FreeBoosterLevelSelectController>(levelSelector);
    // The button was made with an empty action because the controller needs the button's node
    // first.
    button.AddListener(controller, [&controller] { controller.OnClickPlayWithFreeBoost(); });
    return controller;
}

void FreeBoosterLevelSelectController::RandomIcon() {
    // OnEnabled comes here each time, so without this every showing would add one more loop.
    StopAllRoutines();
    StartRoutine(CycleIcons(GetNode().Get<ui::PushButton>()));
}

void FreeBoosterLevelSelectController::OnClickPlayWithFreeBoost() {
    // Asked before the video, so that nobody watches one for a level they have no energy to start.
    if (!LevelSelector::HasEnergy()) return EnergyController::OpenBuyEnergyPanel();
    FirebaseTrackings::LogEventAds("ads_viewed", "freebooster");
    AdsController::ShowVideoReward(
        *this, [this] { OnEarnAdsReward(); }, [this] { OnAdsClose(); });
}

void FreeBoosterLevelSelectController::OnAdsClose() {
    // Takes the flag and clears it at once, so a reward earned now can't count for the next video.
    // This relies on the reward being reported before the closing.
    hasVideoFailed = !std::exchange(canEarnReward, false);
    if (hasVideoFailed) return levelSelector.SetPlayBtnWithAds();
    FreeBoostPanelController::Spawn(levelSelector);
}

}  // namespace game
