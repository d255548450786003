/*
 * Shows pages of advice over a stopped level, one LevelHint node per request. Show adds the node,
 * and Present then queues behind any open overlay, runs its pages in turn, and hands time and the
 * back key back unless something else still needs them. The close action runs after that, so it
 * acts on a level that is usually moving again.
 */
#include "game/tutorials/LevelHint.h"

#include "game/frame/UIController.h"
#include "game/tutorials/StepTutorial.h"
#include "game/widgets/Basics.h"

namespace game {
namespace {

/// Keeps a node unseen and untouchable for as long as it lives.
class OutOfSight {
public:
    // A null node is allowed and makes the guard do nothing.
    explicit OutOfSight(Node* node) : node(node) {
        if (!node) return;
        alpha = node->Alpha();
        takesTaps = node->TakesTaps();
        node->SetAlpha(0).SetTakesTaps(false);
    }
    ~OutOfSight() {
        if (node) node->SetAlpha(alpha).SetTakesTaps(takesTaps);
    }
    OutOfSight(const OutOfSight&) = delete;
    OutOfSight& operator=(const OutOfSight&) = delete;

private:
    Ref<Node> node;
    float alpha = 1;
    bool takesTaps = true;
};

}  // namespace

void LevelHint::Show(const std::string& name, Options options) {
    UIController::SetCanBack(false);
    ui::FrontScene().AddChild(name).Add<LevelHint>(std::move(options));
}

Routine LevelHint::Present() {
    while (Find<TutorialOverlay>()) co_await NextFrame();
    UIController::SetCanBack(false);
    const OutOfSight hidden(options.hides.empty() ? nullptr : GetNode().Parent()->FindChild(options.hides));
    for (const TutorialOverlay::Hint& page : options.pages) {
        Time::SetScale(0);
        const Ref<TutorialOverlay> overlay = TutorialOverlay::Show(GetNode(), "Hint", page);
        // Counted in real time because game time is stopped; each page gets the full timeout anew.
        const double end = Time::RealNow() + options.timeout;
        while (overlay && (options.timeout == 0 || Time::RealNow() < end)) co_await NextFrame();
        if (overlay) overlay->GetNode().Destroy();
    }
    // Whatever else holds the level keeps holding it.
    const bool isAnotherShown = std::ranges::any_of(FindAll<TutorialOverlay>(), [this](const auto& overlay) {
        return overlay->GetNode().template GetInParents<LevelHint>() != this;
    });
    // If another overlay is up, time and the back key stay as they are for its owner to release.
    if (!isAnotherShown) {
        // An open pause panel keeps time stopped, and a running StepTutorial keeps the back key
        // off.
        if (UIController::GetCurrentUi() != UIType::PauseGamePanel) Time::SetScale(1);
        UIController::SetCanBack(!Find<StepTutorial>());
    }
    if (options.onClose) options.onClose();
    GetNode().Destroy();
}

}  // namespace game
