/*
 * Builds the panel from the contents and phase that StarterPackController reports, then counts
 * down to a deadline fixed at that moment. Both buying and hiding end in OnClickClosePanel, which
 * refreshes the menu icon and hands the piggy bank's introduction to Close.
 */
#include "game/shop/packs/StarterPackPanelController.h"

#include "game/data/DataController.h"
#include "game/shop/packs/StarterPackController.h"
#include "game/shop/piggy/PiggyBankBtnController.h"

namespace game {
namespace {

void IntroducePiggyBankOnce() {
    DataController& data = DataController::Instance();
    // With no piggy bank button present the tutorial stays unmarked, so a later closing can still
    // introduce it.
    if (!PiggyBankBtnController::instance || data.HasCompletedTutorial(PiggyBankBtnController::kIntroTutorial)) return;
    data.CompleteTutorial(PiggyBankBtnController::kIntroTutorial);
    PiggyBankBtnController::instance->ShowIntroTutorial();
    data.SaveData(true);
}

}  // namespace

void StarterPackPanelController::Build() {
    pack = StarterPackController::Contents();
    const StarterPackController::Phase phase = StarterPackController::CurrentPhase();
    const bool isLastCall = StarterPackController::ShouldOffer90PercentSale();
    deadline = phase.deadline;
    PackPage page{.title = Loc("starter.title"),
                  .picture = "shop/packs/starter",
                  .color = Color::Hex(isLastCall ? 0xb08cff : 0xffc93c),
                  .ribbon = isLastCall ? ui::Hue::Violet : ui::Hue::Red,
                  .burst = Loc("starter.off", phase.percentOff),
                  .onClose = [this] { OnClickClosePanel(); },
                  .onTake = [this] { OnClickBuy(); }};
    // Contents gives every item the same amount, so the first one speaks for all.
    if (pack.ItemCount() > 0) page.note = Loc("starter.boosts", pack.itemAmounts.front());
    countDownText = AddPackPage(Body(), pack, page);
}

void StarterPackPanelController::Update() {
    const double remaining = deadline - DataController::UtcStamp();
    // The text disappears at zero, but the panel stays open.
    countDownText->GetNode().SetActive(remaining > 0);
    countDownText->SetText(fmt::format("{}<color=#e42803>{}</color>", Localization::Get("sale_description"),
                                       StarterSaleTimeText(remaining)));
}

void StarterPackPanelController::OnClickClosePanel() {
    if (Close(IntroducePiggyBankOnce) && StarterPackController::instance) {
        StarterPackController::instance->CalculateTimeAndDisplay();
    }
}

void StarterPackPanelController::OnClickBuy() {
    if (!Commit()) return;
    // Buying comes before closing, because closing recalculates the icon, which looks at the mark
    // that a purchase sets.
    StarterPackController::OnClickBuyPack(pack);
    OnClickClosePanel();
}

}  // namespace game
