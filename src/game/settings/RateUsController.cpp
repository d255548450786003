/*
 * Shows a row of five stars and routes the player by the number picked. Tapping a star records it
 * in currentStar and reveals the continue button, which stores the rating and opens either the
 * store page or the feedback panel.
 */
#include "game/settings/RateUsController.h"

#include "game/config/FirebaseServiceController.h"
#include "game/frame/Links.h"
#include "game/menu/panels/FeedbackController.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kTopRating = 5;
constexpr float kStarSize = 132;

}  // namespace

void RateUsController::Spawn(bool forceSpawn) {
    if (forceSpawn || Prefs().GetInt(kRatingKey) < kTopRating) OpenPanel<RateUsController>("RatePanel");
}

void RateUsController::Build() {
    ui::Frame& frame =
        ui::AddDialog(Body(), {.title = Loc("rate.title"), .icon = "icons/skin_mascot", .message = Loc("rate.note")})
            .frame;
    Node& row = ui::AddRow(frame.Content(), 10);
    for (int star = 1; star <= kTopRating; ++star) {
        Node& place = ui::AddBox(row, {kStarSize, kStarSize}, fmt::format("Star{}", star));
        stars.emplace_back(ui::AddIcon(place, "icons/star_empty", kStarSize));
        ui::MakeTappable(place, [this, star] { OnClickStar(star); });
    }
    // A configured value of "0" only drops the entrance animation; the stars are there either way.
    if (FirebaseServiceController::GetRateConfig() != "0") ui::PopInChildren(row);

    ui::AddButton(frame.Footer(), "Later", Loc("common.later"), [this] { Close(); }, {.hue = ui::Hue::Teal});
    continueBtn =
        ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); }).GetNode();
    // Hidden until a star is tapped, so the rating stored by OnClickContinue is at least 1.
    continueBtn->SetActive(false);
}

void RateUsController::OnClickStar(int star) {
    currentStar = star;
    // A tap on star 3 fills and punches indices 0 to 2 and empties 3 and 4, so a rating can be
    // lowered as well as raised.
    for (int i = 0; i < kTopRating; ++i) {
        stars[i]->SetSprite(i < star ? "icons/star" : "icons/star_empty");
        if (i < star) ui::Punch(stars[i]->GetNode());
    }
    if (!continueBtn->IsActive()) ui::PopIn(continueBtn->SetActive(true));
}

void RateUsController::OnClickContinue() {
    // The panel keeps its entry beneath the feedback panel's, so a later back key closes it, unseen.
    if (!StepAside()) return;
    // Stored only once the panel has stepped aside. A rating below five lets an unforced Spawn ask
    // again.
    Prefs().SetInt(kRatingKey, currentStar);
    currentStar == kTopRating ? OpenStorePage() : FeedbackController::Spawn();
}

}  // namespace game
