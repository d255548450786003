/*
 * Shows a one-step guide: it shades the screen around a focus, turns the back key off, and on the
 * tap logs, turns the key on again and runs the caller's action.
 */
#include "game/menu/MenuGuide.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/frame/UIController.h"
#include "game/tutorials/TutorialOverlay.h"
#include "game/widgets/Basics.h"

namespace game {

void ShowMenuGuide(const MenuGuide& guide, const Rect& focus, std::optional<Vec2> handPoint, Owner owner,
                   Action onTap) {
    UIController::SetCanBack(false);
    TutorialOverlay& overlay = TutorialOverlay::Show(
        ui::FrontScene(), guide.name,
        {.textKey = guide.textKey, .focus = focus, .wantsTapOnFocus = true, .handPoint = handPoint});
    overlay.tapped.Connect(std::move(owner), [event = guide.analyticsEvent, onTap = std::move(onTap)] {
        if (!event.empty()) FirebaseTrackings::LogEvent(event);
        // Comes before onTap, so that an action which turns the back key off itself has the last
        // word.
        UIController::SetCanBack(true);
        onTap();
    });
}

void ShowMenuGuide(const MenuGuide& guide, const Node& target, Owner owner, Action onTap) {
    // The rectangle is measured at this call, so the target must be in place already. Without a
    // hand point, the hand goes to its middle.
    ShowMenuGuide(guide, target.WorldRect(), {}, std::move(owner), std::move(onTap));
}

}  // namespace game
