#pragma once

#include "game/frame/Singleton.h"
#include "game/shop/PackLayout.h"
#include "game/tutorials/TutorialOverlay.h"

namespace game {

/// The piggy bank's button on the menu. It keeps the bank's cycle going, shows how full it is, introduces it and
/// opens its panels.
class PiggyBankBtnController final : public Singleton<PiggyBankBtnController> {
public:
    static constexpr int kIntroTutorial = 209;

    explicit PiggyBankBtnController(Node& dock);

    void SetupData();
    void SetActiveIcon(bool status) { piggyBankBtn.node->SetActive(status); }
    bool CanShowTutorial() const;
    void ShowIntroTutorial();

    /// True once for each time the bank fills.
    static bool CanShowFullPiggyPanel();
    void ShowFullPiggyPanel();
    /// Opens the panel as a link of the pop-up chain, which goes on when it closes.
    static void OnClickPiggybankBtn();
    /// Opens it outside the chain.
    static void OnForceClickPiggyBankBtn();

private:
    void OnStarted() override { SetupData(); }
    void Update() override;
    Routine PlayIntro();
    /// Stops the game until the hint is tapped.
    Routine Explain(TutorialOverlay::Hint hint);

    OfferIcon piggyBankBtn;
    Ref<ui::ProgressBar> progressImg;
    Ref<ui::Badge> notify;
    /// Level 1-7 is won and the bank holds something.
    bool isPassLevel17 = false;
};

}  // namespace game
