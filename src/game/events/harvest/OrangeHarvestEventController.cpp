/*
 * Drives the Orange Harvest button on the menu and the claiming of its three tiers. Points from
 * the shared event are compared with the next tier's threshold; a ripe tier is turned into a
 * reward offer, and its claim callback advances the harvested count that the box, the badge and
 * the next threshold are read from. ContinueClaims() shows the panel for the next claimable tier,
 * or once more when the last has been harvested. RefreshButton() has to follow a change to that
 * count, as the button does not watch it.
 */
#include "game/events/harvest/OrangeHarvestEventController.h"

#include "game/events/EventRewards.h"
#include "game/events/harvest/OrangeHarvestPanelController.h"
#include "game/level/LiveEventTally.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"

namespace game {

namespace {

constexpr LiveEvent kOrangeHarvest{.name = "OrangeHarvest",
                                   .texts = "harvest",
                                   .icon = "events/icons/orange",
                                   .panelType = UIType::OrangeHarvestPanel,
                                   .lengthDays = 2,
                                   .extensionDays = 20,
                                   .shownKey = "HasShowOrangeHarvest",
                                   .endTimeKey = "oh_hash",
                                   .doneKey = "oh_DoneEvent",
                                   .pointsKey = "oh_CountLevelPlay",
                                   .tutorialKey = "oh_FirstTutorial"};

/// The tiers harvested, and one more once the finished orchard was shown.
constexpr const char* kHarvestedKey = "of_claimReward";
/// What the shown flag becomes then.
constexpr int kFinished = 2;
/// Lets whatever the menu opens by itself come first, so that the explanation lies on top.
constexpr float kExplanationDelay = 1;

}  // namespace

OrangeHarvestEventController::OrangeHarvestEventController(Node& dock)
    : LiveEventController(kOrangeHarvest, dock), prgImg(AddButtonBar(ui::Hue::Green)) {
    Node& drop = ui::Pin(ui::AddIcon(*button.face, "events/icons/drop", 66).GetNode(), anchor::kTopLeft, {12, -26});
    dropsLeft = ui::AddLabel(drop, {}, ui::Outlined(28));
    dropsLeft->GetNode().SetPosition(Vec2{0, -7});
    imgBoxReward = ui::AddIcon(prgImg->GetNode(), kBoxes[0], 60);
    ui::Pin(imgBoxReward->GetNode(), anchor::kRight, {-4, 2});
}

void OrangeHarvestEventController::OnStarted() {
    LiveEventController::OnStarted();
    // The button's bar, badge and first-loss panel are set up only while the event runs.
    if (!IsRunning()) return;
    LiveEventTally::FallBackIfOutOfLives();
    RefreshButton();
    if (Prefs().GetInt(kFirstLossKey) == 1) {
        After(this, kExplanationDelay, [this] { OpenInTurn(*this, [this] { OpenPackPanel(); }); });
    }
}

void OrangeHarvestEventController::OnFirstTap() {
    LiveEventTally::RefillHarvestLives();
    MainMenuController::instance->isOpenEventPanel = true;
}

std::vector<std::string> OrangeHarvestEventController::ClaimMarkKeys() {
    return {kHarvestedKey, kOrangeHarvest.doneKey};
}

int OrangeHarvestEventController::Harvested() {
    // The stored count goes to 4 once the finished orchard was shown; the clamp keeps that at 3
    // for code that counts tiers.
    return std::clamp(Prefs().GetInt(kHarvestedKey), 0, kTiers);
}

bool OrangeHarvestEventController::IsRipe() const {
    // Tested first, so that the table is not asked for a fourth tier.
    return Harvested() < kTiers &&
           event.Points() >= OrangeHarvestDataController::GetItemOrangeHarvestData(Harvested()).levelCount;
}

void OrangeHarvestEventController::Harvest() {
    if (!IsRipe()) return;
    const ItemOrangeHarvestDataDefault& tier = OrangeHarvestDataController::GetItemOrangeHarvestData(Harvested());
    RewardOffer offer = OfferOf(Items{tier.itemId, tier.itemQuantity});
    // Bounds of 5 and 8 draw 5, 6 or 7. If the maximum is not above the minimum there is no range
    // to draw from, and the minimum is paid. The result is added to what the item itself may have
    // put into the offer.
    offer.ruby += tier.rubyMax > tier.rubyMin ? Random::Range(tier.rubyMin, tier.rubyMax) : tier.rubyMin;
    offer.unlimitedMinutes += tier.energyTime;
    // The count moves on at the claim, not when the offer is shown, so a tier left unclaimed stays
    // ripe.
    offer.onClaim = [this] {
        Prefs().SetInt(kHarvestedKey, Harvested() + 1);
        // Harvested() reads the preference just written, so claiming the third tier is what marks
        // the event as done.
        if (Harvested() == kTiers) Prefs().SetInt(event.doneKey, 1);
    };
    // The rubies are copied here because the offer is moved away below.
    offer.onClose = [this, rubies = offer.ruby] {
        if (rubies > 0) LogEarned("ruby", "orange_harvest_panel", rubies);
        RefreshButton();
    };
    RewardPanelController::Init(std::move(offer));
}

bool OrangeHarvestEventController::ClaimRewardPreCountLevel() {
    // Returns false without opening anything if no claim is due, so a caller can tell whether the
    // panel was brought up.
    if (!IsRunning() || !CheckCanClaimReward()) return false;
    ui::Wiggle(*button.face);
    OpenPackPanel();
    return true;
}

void OrangeHarvestEventController::ContinueClaims() {
    // The raw preference is compared, not Harvested(), which gives 3 for both 3 and 4. Exactly 3
    // means that the harvest is complete but its ending has not been shown.
    if (!GetActiveEvent() || Prefs().GetInt(kHarvestedKey) != kTiers) return void(ClaimRewardPreCountLevel());
    OpenPackPanel();
    // Moves the count past kTiers, so the ending is shown once.
    Prefs().SetInt(kHarvestedKey, kTiers + 1);
    Prefs().SetInt(event.shownKey, kFinished);
}

Panel& OrangeHarvestEventController::CreatePanel() {
    MainMenuController::instance->isOpenEventPanel = true;
    return OpenPanel<OrangeHarvestPanelController>("OrangeHarvestPanel", *this);
}

void OrangeHarvestEventController::FillButtonPreLevelPlay() const {
    const LiveEventTally::HarvestTier tier = LiveEventTally::CurrentHarvestTier();
    // A tier without a span leaves the bar as it was.
    if (tier.fillMax > 0) prgImg->SetProgress(tier.fillNow, tier.fillMax);
}

void OrangeHarvestEventController::CheckBoxRewardEnable() const {
    // The box belongs to the next tier to harvest; after the third there is none to look up.
    imgBoxReward->SetSprite(Harvested() < kTiers ? kBoxes[Harvested()] : "");
}

void OrangeHarvestEventController::RefreshButton() {
    FillButtonPreLevelPlay();
    CheckBoxRewardEnable();
    // During the introduction the full number of lives is shown, whatever the tally holds.
    dropsLeft->SetText(isIntroducing ? LiveEventTally::kHarvestLives : LiveEventTally::HarvestLives());
    // The badge calls for a tap, so it is hidden while the panel is already open.
    button.noti->SetShown(IsRipe() && !IsPanelOpen());
}

}  // namespace game
