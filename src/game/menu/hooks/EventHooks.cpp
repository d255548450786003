/*
 * Passes the menu's calls on to the live events. Install puts the controllers on the HUD's node
 * and hands them the docks for their buttons, and later calls find them again by type. The pop-up
 * chain's steps use the controllers without a null check, so Install must have run before the
 * chain starts.
 */
#include "game/menu/hooks/EventHooks.h"

#include "game/events/christmas/ChristmasEventController.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/events/harvest/OrangeHarvestEventController.h"
#include "game/events/hearts/CollectHeartController.h"
#include "game/events/hearts/ItemCollectHeartController.h"
#include "game/events/pass/PassController.h"
#include "game/events/spin/LuckySpinController.h"
#include "game/events/videos/FreeCoinPanelController.h"
#include "game/events/videos/FreeRubyVideoReward.h"
#include "game/events/videos/FreeRubyVideoRewards.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuHud.h"

namespace game {

namespace {

template <class Controller>
ChainResult Introduce(MainMenuController& menu) {
    // Looks on the HUD's own node, where Install added the controller, and hands its answer to the
    // chain unchanged.
    return menu.hud->GetNode().Get<Controller>()->Introduce();
}

}  // namespace

void EventHooks::Install(MenuHud& hud) {
    Node& node = hud.GetNode();
    Node& dock = hud.eventDock->Content();
    node.Add<OrangeHarvestEventController>(dock);
    node.Add<LuckySpinController>(dock);
    node.Add<CollectHeartController>(dock);
    node.Add<EventPassController>(dock);
    node.Add<ChristmasNightController>(dock);
    // Looked up only after the controllers above have been given the dock.
    hud.evPassIcon = dock.FindChild("EventPassSlot");
    hud.christmasNightIcon = dock.FindChild("ChristmasNightSlot");
    hud.collectHeartIcon = dock.FindChild("CollectHeartSlot");

    node.Add<FreeRubyVideoReward>(*hud.shopDock);
    node.Add<FreeRubyVideoRewards>(*hud.shopDock);
    ChristmasEventController::Install(hud.offerDock->Content());
}

void EventHooks::FlyTokens(Vec3 from) {
    // Several passes can be in the scene, so each is asked for itself. With none, the loop does
    // nothing.
    for (const Ref<PassController>& button : FindAll<PassController>()) {
        if (button->pass.HasEarnedTokens()) button->FlyTokens(from);
    }
    if (const auto* hearts = Find<CollectHeartController>(); hearts && hearts->TakeEarnedTokens())
        hearts->FlyTokens(from);
}

void EventHooks::ContinueClaims() {
    if (auto* harvest = Find<OrangeHarvestEventController>()) {
        harvest->ContinueClaims();
        // An open harvest panel ends the round here, so that the heart reward does not open on top
        // of it. The hearts get their turn at a later claim.
        if (harvest->IsPanelOpen()) return;
    }
    if (auto* hearts = Find<CollectHeartController>()) hearts->OpenIfRewardIsDue();
}

bool EventHooks::PayLeftHeartChest() {
    // A static call, so it needs no heart controller in the scene.
    return ItemCollectHeartController::PayChestIfDue();
}

bool EventHooks::OpenDailyRewardIfDue() {
    return DailyRewardController::SpawnIfDue();
}

void EventHooks::OpenFreeCoinPanel(int gold) {
    OpenPanel<FreeCoinPanelController>("FreeCoinPanel", gold);
}

void EventHooks::OpenAndSpinIAP() {
    if (auto* spin = Find<LuckySpinController>()) spin->OpenAndSpinIAP();
}

ChainResult EventHooks::OrangeHarvestIntro(MainMenuController& menu) {
    return Introduce<OrangeHarvestEventController>(menu);
}

ChainResult EventHooks::OrangeHarvestClaim(MainMenuController& /*menu*/) {
    // Ended tells the chain that this step had something to claim, Passed that there was nothing
    // to do.
    return Find<OrangeHarvestEventController>()->ClaimRewardPreCountLevel() ? ChainResult::Ended : ChainResult::Passed;
}

ChainResult EventHooks::LuckySpinIntro(MainMenuController& menu) {
    return Introduce<LuckySpinController>(menu);
}

ChainResult EventHooks::CollectHeartIntro(MainMenuController& menu) {
    return Introduce<CollectHeartController>(menu);
}

ChainResult EventHooks::CollectHeartClaim(MainMenuController& /*menu*/) {
    // The same call as in ContinueClaims, but here its answer decides how the step ends.
    return Find<CollectHeartController>()->OpenIfRewardIsDue() ? ChainResult::Ended : ChainResult::Passed;
}

ChainResult EventHooks::EventPassIntro(MainMenuController& menu) {
    return Introduce<EventPassController>(menu);
}

ChainResult EventHooks::ChristmasNightIntro(MainMenuController& menu) {
    return Introduce<ChristmasNightController>(menu);
}

}  // namespace game
