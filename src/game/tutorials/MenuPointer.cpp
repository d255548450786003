/*
 * Walks the player through menu taps with one routine, Lead, on a node of its own. Show builds a
 * full-screen shield and holds the menu before Lead takes its first step. For each step Lead
 * waits, lets go while something covers the host panel, then shows an overlay on the target and
 * runs the step's action.
 */
#include "game/tutorials/MenuPointer.h"

#include "game/frame/UIController.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/tutorials/TutorialOverlay.h"

namespace game {

// Holds the node by Ref and looks it up at each call.
MenuPointer::Target MenuPointer::At(const Node& node) {
    return [held = Ref<const Node>(node)] { return held.Get(); };
}

void MenuPointer::Show(const std::string& name, UIType host, std::vector<Step> steps) {
    Node& node = ui::FrontScene().AddChild(name);
    auto& pointer = node.Add<MenuPointer>(host, std::move(steps));
    pointer.shield = node.AddCanvas("TutorialShield", ui::layer::kTutorials - 1).AddChild("Shield").FillScreen();
    pointer.shield->Add<TapArea>();
    pointer.Hold(true);
}

// Asked anew at each use, since a target may vanish or be swapped during a wait.
const Node* MenuPointer::ShownTarget(const Step& step) {
    const Node* target = step.target();
    return target && target->IsActiveInHierarchy() ? target : nullptr;
}

void MenuPointer::Hold(bool isHeld) {
    shield->SetActive(isHeld);
    UIController::SetCanBack(!isHeld);
    if (const auto& panel = DetailPanelController::detailPanelController) panel->canShowHand = !isHeld;
}

Routine MenuPointer::Lead() {
    const auto isCovered = [this] { return UIController::GetCurrentUi() != host || Find<TutorialOverlay>(); };
    for (const Step& step : steps) {
        co_await RealSeconds(step.delay);
        while (ShownTarget(step) && isCovered()) {
            // Under another overlay only the shield goes; the back key and the hand stay held.
            if (!Find<TutorialOverlay>()) Hold(false);
            shield->SetActive(false);
            while (ShownTarget(step) && isCovered()) co_await NextFrame();
            if (ShownTarget(step)) Hold(true);
            // The panel settles again before the next check, for at most a second: a delay of 4
            // gives 1, a delay of 0.1 gives 0.1.
            co_await RealSeconds(std::min(step.delay, 1.f));
        }
        const Node* target = ShownTarget(step);
        if (!target) break;
        Hold(true);
        const Node* mention = step.keepClear ? step.keepClear() : nullptr;
        const Ref<TutorialOverlay> overlay =
            TutorialOverlay::Show(GetNode(), "Pointer",
                                  {.textKey = step.textKey,
                                   .focus = target->WorldRect(),
                                   .wantsTapOnFocus = true,
                                   .keepClear = mention ? std::optional(mention->WorldRect()) : std::nullopt});
        while (overlay) co_await NextFrame();
        // The last action may start another pointer, which must find the menu free.
        const bool isLast = &step == &steps.back();
        if (isLast) Hold(false);
        // The action is skipped if the target went away while the overlay showed.
        if (step.onTap && ShownTarget(step)) step.onTap();
        if (!isLast) continue;
        GetNode().Destroy();
        co_return;
    }
    Hold(false);
    GetNode().Destroy();
}

}  // namespace game
