/*
 * Builds the energy offers and carries out the chosen one. Rubies fill the bar at once, while a
 * video first commits the panel, then gives one energy after a short delay. Both ways end in
 * Finish, which closes the panel and tells whoever opened it, so the energy must be stored before
 * that.
 */
#include "game/menu/energy/EnergyPanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/level/GameController.h"
#include "game/menu/Ledger.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kAdsName = "energy";
constexpr const char* kSource = "energy_panel";
constexpr float kRewardDelay = 0.1f;

/// A card that shows how much energy an offer gives. Its button goes below.
Node& AddOffer(Node& row, int energy) {
    Node& card = ui::AddCardColumn(row, {370, 0});
    ui::Bob(ui::AddAmount(card, "icons/energy", fmt::format("+{}", energy), 150).node, 5);
    return card;
}

}  // namespace

void EnergyPanelController::Spawn(Action onBuyCallback) {
    // Set even when the panel is already open; the click below is logged only for a real opening.
    if (auto* level = Find<GameController>()) level->isShowAds = true;
    if (Find<EnergyPanelController>()) return;
    FirebaseTrackings::LogEventAction("energy", "click", 1);
    OpenPanel<EnergyPanelController>("EnergyPanel", std::move(onBuyCallback));
}

void EnergyPanelController::Build() {
    const ui::Dialog dialog = ui::AddDialog(
        Body(), {.title = Loc("energy.title"), .message = Loc("energy.message"), .onClose = [this] { Close(); }});
    Node& offers = ui::AddRow(dialog.frame.Content(), 24);
    // Without a video that is ready and allowed, the ruby offer stands alone.
    if (AdsController::IsRewardVideoAdsReady() && AdsController::CanShowAds(kAdsName)) {
        FirebaseTrackings::LogEventAds("ads_show", kAdsName);
        ui::AddVideoButton(AddOffer(offers, 1), "Watch", Loc("common.free"), [this] { OnClickShowVideo(); },
                           {300, 112});
    }
    ui::AddPriceButton(AddOffer(offers, DataController::MaxEnergy()), "Refill", "icons/ruby", kRefillRubies,
                       [this] { OnClickBuyEnergy(); });
}

void EnergyPanelController::OnClickBuyEnergy() {
    // The busy check comes first, so a second tap while the panel is busy takes no rubies. If the
    // payment fails, the panel stays open and nothing changes.
    if (IsBusy() || !PayRubies(kRefillRubies, kSource, "buy_item")) return;
    DataController& data = DataController::Instance();
    const int cap = DataController::MaxEnergy();
    FirebaseTrackings::LogEventAction("energy", "fill", cap);
    data.SetEnergy(cap);
    LogEarned("energy", kSource, cap);
    data.SaveData(true);
    Finish();
}

void EnergyPanelController::OnClickShowVideo() {
    if (!Commit()) return;
    // Shared, because both callbacks need the same flag and may run after this function has
    // returned.
    const auto earned = std::make_shared<bool>(false);
    const auto onEarned = [this, earned] {
        *earned = true;
        OnEarnReward();
    };
    AdsController::ShowVideoReward(*this, onEarned, [this, earned] {
        // Without a reward the panel can be used again. With one it stays committed until
        // OnEarnReward's delay is over and Finish closes it.
        if (!*earned) Uncommit();
    });
}

void EnergyPanelController::OnEarnReward() {
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kAdsName);
    After(this, kRewardDelay, [this] {
        AdsController::OnWatchAdsCompleted(kAdsName);
        // Comes before Finish, whose callback on the menu compares the new count with the one
        // shown to launch the bolts.
        DataController::Instance().IncreaseOneEnergy();
        FirebaseTrackings::LogEventAds("ads_viewed", kAdsName);
        Finish();
    });
}

void EnergyPanelController::Finish() {
    // The callback runs only if Close accepts the call, and it may be empty, as Spawn's default
    // is.
    if (Close() && onBuyCompleted) onBuyCompleted();
}

}  // namespace game
