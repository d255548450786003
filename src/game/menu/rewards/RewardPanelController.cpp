/*
 * Presents a reward offer, optionally doubles it after a video, and pays it out once. Init reuses
 * the scene's panel and Present turns the offer into a list of entries, which Layout draws and
 * OnClickClaim later grants. The Claim button, the finished video, OnHide and a newer offer all
 * end in OnClickClaim, where canClaimReward lets a single call through per offer. The claim runs
 * in a fixed order: the offer's onClaim, the grants, the save, the closing, the offer's onClose,
 * and last the event hooks.
 */
#include "game/menu/rewards/RewardPanelController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/menu/FlyingProp.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/energy/EnergyController.h"
#include "game/menu/hooks/EventHooks.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kName = "RewardPanel";
constexpr const char* kSource = "reward_panel";
// Labels the delayed claim that OnEarnReward starts, so that Present can cancel it; both must use
// the same label.
constexpr const char* kDoubling = "doubling";
constexpr float kDoublingDelay = 0.1f;
constexpr int kCellsInRow = 6;
constexpr int kMostItemProps = 5;
constexpr int kRaisedEnergyCap = 8;
constexpr float kCellSize = 190;

}  // namespace

RewardPanelController& RewardPanelController::Init(RewardOffer offer) {
    // Closing only hides the panel, so after its first use in a scene it is found again by name.
    const Node* existing = ui::FrontScene().FindChild(kName);
    auto& panel =
        existing ? *existing->Get<RewardPanelController>() : AddPanel<RewardPanelController>(ui::FrontScene(), kName);
    // Present overwrites the offer and its entries, so a pop-up that is still open has to pay out
    // first or its rewards would be lost.
    if (panel.IsOpen()) panel.OnClickClaim();
    panel.Present(std::move(offer));
    return panel;
}

void RewardPanelController::Present(RewardOffer newOffer) {
    // A claim may still be pending from the last offer's video. Left running, it would claim the
    // new offer 0.1 seconds later, before the player has seen it.
    KillTweens(this, kDoubling);
    offer = std::move(newOffer);
    canClaimReward = true;
    tmpItemIds = {{RewardId::kGold, offer.gold},
                  {RewardId::kRuby, offer.ruby},
                  {RewardId::kUnlimitedEnergy, offer.unlimitedMinutes}};
    // Only the three amounts above are filtered. With 100 gold, no rubies and no minutes, one gold
    // entry remains. The offer's own items are appended afterwards and kept whatever their
    // quantity, which skins and the energy cap do not use.
    std::erase_if(tmpItemIds, [](const Items& entry) { return entry.itemQuantity <= 0; });
    tmpItemIds.insert(tmpItemIds.end(), offer.items.begin(), offer.items.end());

    const bool offersVideo = offer.canDouble && AdsController::IsRewardVideoAdsReady();
    Layout(offersVideo);
    Open();
    if (offersVideo) FirebaseTrackings::LogEventAds("ads_show", offer.adsName);
}

void RewardPanelController::Layout(bool offersVideo) {
    Body().DestroyChildren();
    ui::AddRays(Body(), 1400);
    // The lower bound of 1 keeps the grid valid when the offer has no entries.
    const int columns = std::clamp(static_cast<int>(tmpItemIds.size()), 1, kCellsInRow);
    // Three columns need 3 * 210 + 140 = 770, so the minimum of 860 applies; six columns widen the
    // frame to 1400. Further entries wrap into new rows.
    const float width = std::max(860.f, static_cast<float>(columns) * (kCellSize + 20) + 140);
    ui::Frame& frame =
        ui::AddFrame(Body(), {.title = Loc("reward.title"), .size = {width, 0}, .ribbon = ui::Hue::Gold});
    ui::AddShowcase(frame.Content(), "icons/gift_gold", 190);
    Node& grid = ui::AddGrid(frame.Content(), columns);
    for (const Items& entry : tmpItemIds) {
        ui::AddRewardCell(grid, entry.itemId, entry.itemQuantity * offer.multiple, kCellSize);
    }
    ui::PopInChildren(grid);
    if (offersVideo) ui::AddVideoButton(frame.Footer(), "Double", "x2", [this] { OnClickWatchAds(); });
    ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { OnClickClaim(); });
}

void RewardPanelController::OnClickWatchAds() {
    AdsController::ShowVideoReward(*this, [this] { OnEarnReward(); }, {});
}

void RewardPanelController::OnEarnReward() {
    ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), offer.adsName);
    // Grant reads the multiple at the time of the claim, so it has to be set before the delayed
    // call. If the player taps Claim during the delay, the prize is already doubled and the later
    // call finds the claim spent.
    offer.multiple = 2;
    AdsController::OnWatchAdsCompleted(offer.adsName);
    Animate(this, kDoubling).Wait(kDoublingDelay).Call([this] { OnClickClaim(); });
}

void RewardPanelController::OnClickClaim() {
    // The flag is cleared before anything is granted, so a second tap or a call through OnHide
    // during the claim cannot pay again. It is left untouched if the panel is not open.
    if (!IsOpen() || !std::exchange(canClaimReward, false)) return;
    // The mark comes first, so that no save of the prize, however early, finds the claim open.
    if (const Action onClaim = std::exchange(offer.onClaim, {})) onClaim();
    // The raised energy cap saves at once, so it comes last, when that save holds the whole prize.
    std::stable_partition(tmpItemIds.begin(), tmpItemIds.end(),
                          [](const Items& entry) { return entry.itemId != RewardId::kEnergyCap; });
    int itemCount = 0;
    // Grant returns true for inventory items only, so this counts entries, not quantities: two
    // items of 10 pieces each make two flying gifts, and eight entries are cut to five.
    for (const Items& entry : tmpItemIds) itemCount += Grant(entry);
    // Without a main menu there is no shop icon to fly to; the rewards have been granted all the
    // same.
    if (MainMenuController::instance) {
        const FlyingProp gift{.sprite = "icons/gift", .scatter = 1.5f, .scatterSeconds = 0.5f, .homeSeconds = 0.5f};
        gift.LaunchSpread(std::min(itemCount, kMostItemProps), {}, *MainMenuController::instance->hud->shopIcon);
    }
    DataController::Instance().SaveData(true);
    Close();
    // The step may present the next offer, so it must not run from where that one is stored.
    if (const Action onClose = std::exchange(offer.onClose, {})) onClose();
    EventHooks::ContinueClaims();
}

bool RewardPanelController::Grant(const Items& entry) const {
    // Skins and the energy cap ignore this amount, so doubling changes only gold, rubies,
    // unlimited minutes and inventory items.
    const int amount = entry.itemQuantity * offer.multiple;
    switch (entry.itemId) {
        case RewardId::kGold: IncreaseGold(amount); return false;
        case RewardId::kRuby: IncreaseRuby(amount); return false;
        case RewardId::kUnlimitedEnergy: IncreaseEnergy(amount); return false;
        case RewardId::kEnergyCap: RaiseEnergyCap(); return false;
        case RewardId::kFirstSkin:
        case RewardId::kSecondSkin:
            DataController::Instance().AddCustomerSkin(entry.itemId);
            Prefs().SetInt("showoff_skin", 1);
            return false;
        // Any id without a case of its own is added to the inventory, so a new special reward
        // needs a case above.
        default: InCreaseItem(entry.itemId, amount); return true;
    }
}

// Changes the balance without saving it, as do the ruby, energy and item methods; OnClickClaim
// saves after the last entry.
void RewardPanelController::IncreaseGold(int gold) {
    DataController& data = DataController::Instance();
    FirebaseTrackings::LogEventEarn(gold, "gold", "reward");
    MainMenuController::IncreaseCoin({}, gold);
    data.SetGold(data.Gold() + gold);
    LogEarned("gold", kSource, gold);
}

void RewardPanelController::IncreaseRuby(int ruby) {
    DataController& data = DataController::Instance();
    FirebaseTrackings::LogEventEarn(ruby, "ruby", "reward");
    MainMenuController::IncreaseGem({}, ruby);
    data.SetRuby(data.Ruby() + ruby);
    LogEarned("ruby", kSource, ruby);
}

void RewardPanelController::IncreaseEnergy(int minutes) {
    DataController::Instance().AddUnlimitedEnergy(minutes);
    EnergyController::PlayUnlimitedEnergyEffect();
}

void RewardPanelController::InCreaseItem(int itemId, int quantity) {
    DataController& data = DataController::Instance();
    data.AddItem(itemId, quantity);
    LogEarned(data.GetItemName(itemId), kSource, quantity);
}

// Stores the new cap and fills the energy up to it, then refreshes the counter. As it saves on its
// own, anything granted after it would be missing from that save.
void RewardPanelController::RaiseEnergyCap() {
    Prefs().SetInt(DataController::kMaxEnergyKey, kRaisedEnergyCap);
    DataController::Instance().SetEnergy(kRaisedEnergyCap);
    EnergyController::SetTextEnergyCount();
    DataController::Instance().SaveData(true);
}

}  // namespace game
