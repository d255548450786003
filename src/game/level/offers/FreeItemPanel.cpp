/*
 * Presents the gift and, on the claim, grants the items, records the claim, saves and closes, in
 * that order.
 */
#include "game/level/offers/FreeItemPanel.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/LevelContext.h"
#include "game/level/offers/OfferLayout.h"

namespace game {
namespace {

constexpr int kSampleSize = 3;

}  // namespace

void FreeItemPanel::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("offer.gift"), .ribbon = ui::Hue::Gold});
    AddItemShowcase(frame.Content(), item.id, kSampleSize);
    ui::AddLabel(frame.Content(), item.Effect(), ui::kHeading);
    ui::AddLabel(frame.Content(), Loc("offer.gift_note"));
    ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { OnClickClaimFreeItem(); });
}

void FreeItemPanel::OnClickClaimFreeItem() {
    if (!Commit()) return;
    GainItems(item.id, kSampleSize, "free_item_panel");
    // Must come before Close: the closing signal makes EndGameItemPanel ask HasClaimFree again,
    // and without the mark the same gift would open once more.
    DataController::instance->ClaimFree(item.id);
    DataController::instance->SaveData(true);
    AudioController::PlaySfx("sfx/reward");
    Close();
}

}  // namespace game
