#include "game/menu/hooks/EventHooks.h"

#include "game/menu/MainMenuController.h"

namespace game {

void EventHooks::Install(MenuHud& /*hud*/) {
    // TODO(unbuilt): the buttons; set the HUD's evPassIcon, christmasNightIcon and collectHeartIcon.
}

void EventHooks::FlyTokens(Vec3 /*from*/) {
    // TODO(unbuilt): MainMenuController::IncreaseEv for Event Pass, Christmas Night and Collect Heart.
}

void EventHooks::ContinueClaims() {
    // TODO(unbuilt): the follow-ups of Orange Harvest and Collect Heart.
}

bool EventHooks::OpenDailyRewardIfDue() {
    return false;  // TODO(unbuilt): DailyRewardController::CanClaimReward, and level 1-6 won twice.
}

void EventHooks::OpenFreeCoinPanel(int /*gold*/) {
    // TODO(unbuilt): FreeCoinPanelController.
}

void EventHooks::OpenAndSpinIAP() {
    // TODO(unbuilt): LuckySpinController::OpenAndSpinIAP.
}

ChainResult EventHooks::OrangeHarvestIntro(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::OrangeHarvestClaim(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::LuckySpinIntro(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::CollectHeartIntro(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::CollectHeartClaim(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::EventPassIntro(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

ChainResult EventHooks::ChristmasNightIntro(MainMenuController& /*menu*/) {
    return ChainResult::Passed;  // TODO(unbuilt)
}

}  // namespace game
