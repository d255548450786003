/*
 * Ties each pass to its menu button: it refreshes the red dot, grants the starting points and
 * opens the matching panel. Claims and purchases call CheckNoti, which goes through every live
 * button.
 */
#include "game/events/pass/PassController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/events/pass/PassPanelController.h"

namespace game {

namespace {

/// A gift that unlocks the first tier.
constexpr int kStartingPoints = 3;

}  // namespace

PassController::PassController(const Pass& pass, Node& dock) : LiveEventController(pass, dock), pass(pass) {}

void PassController::CheckNoti() {
    for (const Ref<PassController>& controller : FindAll<PassController>()) controller->RefreshButton();
}

void PassController::RefreshButton() {
    // Any claimable tier lights the dot. It goes out only when the chest isn't claimable either.
    const bool hasTier = pass.HasClaimableTier();
    // With only the chest left, the dot stays as it is.
    if (hasTier || !pass.CanClaim(Pass::Side::Gold, Pass::kChest)) button.noti->SetShown(hasTier);
}

void PassController::OnIntroduced() {
    // Sets the points rather than adding to them, so any earlier count is replaced.
    Prefs().SetInt(pass.pointsKey, kStartingPoints);
}

Panel& EventPassController::CreatePanel() {
    return OpenPanel<EventPassPanelController>("EventPassPanel", *this);
}

void EventPassController::OnButtonTap() {
    FirebaseTrackings::LogEventPassTapToButton();
}

Panel& ChristmasNightController::CreatePanel() {
    return OpenPanel<ChristmasNightPanelController>("ChristmasNightPanel", *this);
}

}  // namespace game
