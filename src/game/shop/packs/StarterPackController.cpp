/*
 * Runs the starter offer from a single stored start stamp, from which both phase ends are computed
 * on demand. StartOffer writes that stamp and opens the panel; the icon and the panel then both
 * ask CurrentPhase for discount and deadline. A purchase sets the taken mark, which hides the icon
 * the next time CalculateTimeAndDisplay runs.
 */
#include "game/shop/packs/StarterPackController.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/Offer.h"
#include "game/shop/packs/StarterPackPanelController.h"

namespace game {
namespace {

constexpr const char* kFirstPhase = "starterpack";
constexpr const char* kSecondPhase = "starterpack90";
constexpr float kLeastSpend = 0.1f;

double FirstPhaseEnd() {
    const double start = Prefs().GetFloat(StarterPackController::STARTER_PACK_HASH);
    return start + IAPPackHelper::GetPackLifeTime(ProductId(kFirstPhase));
}

double SecondPhaseEnd() {
    return FirstPhaseEnd() + IAPPackHelper::GetPackLifeTime(ProductId(kSecondPhase));
}

// Zero stands for a clock that has not started. Both phase ends would then be counted from zero
// and look long past.
bool HasStarted() {
    return Prefs().GetFloat(StarterPackController::STARTER_PACK_HASH) != 0;
}

void FlyBoostsToShop(int count) {
    constexpr int kMostProps = 40;
    constexpr float kLag = 0.01f;
    if (!MainMenuController::instance) return;
    FlyingProp gift{.sprite = "icons/gift", .scatter = 0.3f, .scatterSeconds = 0.3f, .homeSeconds = 0.4f};
    // The props launch together, but each takes 0.01 seconds longer for both parts of its way, so
    // they arrive as a stream. A count above 40 still shows 40.
    for (int i = 0; i < std::min(count, kMostProps); ++i) {
        gift.Launch({}, *MainMenuController::instance->hud->shopIcon);
        gift.scatterSeconds += kLag;
        gift.homeSeconds += kLag;
    }
}

}  // namespace

StarterPackController::StarterPackController(Node& dock)
    : starterPackBtn(AddOfferIcon(dock, "StarterIcon", "shop/packs/starter", [this] { OnClickOpenPanel(); })),
      saleTag(AddIconBurst(starterPackBtn, {}).text) {}

bool StarterPackController::CanDisplayPack() {
    if (DataController::Instance().GetLevelState(1, 7) <= 0 || Prefs().GetInt(kTakenKey) != 0) return false;
    return DataController::UtcStamp() < SecondPhaseEnd();
}

bool StarterPackController::ShouldOffer90PercentSale() {
    // Without the test for a started clock, a player who has no offer yet would count as past the
    // first phase.
    return HasStarted() && DataController::UtcStamp() > FirstPhaseEnd() &&
           DataController::Instance().UserIapValue() < kLeastSpend;
}

StarterPackController::Phase StarterPackController::CurrentPhase() {
    return ShouldOffer90PercentSale() ? Phase{90, SecondPhaseEnd()} : Phase{80, FirstPhaseEnd()};
}

Pack StarterPackController::Contents() {
    Pack pack = IAPPackHelper::GetPack(ProductId(kFirstPhase));
    const int each = pack.itemAmounts.empty() ? 0 : pack.itemAmounts.front();
    // Amounts of 5, 2 and 1 for three items become 5, 5 and 5. A row with no amounts gives zero
    // for each item.
    pack.itemAmounts.assign(pack.itemIds.size(), each);
    return pack;
}

bool StarterPackController::StartOffer() {
    if (HasStarted()) return false;
    // The stamp has to be stored before the panel opens, since the panel takes its deadline from
    // it.
    Prefs().SetFloat(STARTER_PACK_HASH, static_cast<float>(DataController::UtcStamp()));
    OpenPackPanel();
    return true;
}

void StarterPackController::OpenPackPanel() {
    FirebaseTrackings::LogEventAction("starter_pack", "open", 1);
    OpenPanel<StarterPackPanelController>("StarterPackPanel");
    Prefs().SetFloat(STARTER_PACK_OPEN_TIMESTAMP, static_cast<float>(DataController::UtcStamp()));
}

void StarterPackController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void StarterPackController::CalculateTimeAndDisplay() {
    if (!starterPackBtn.node->SetActive(CanDisplayPack()).IsActive()) return;
    const Phase phase = CurrentPhase();
    deadline = phase.deadline;
    saleTag->SetText(Loc("starter.off", phase.percentOff));
    // A player who has spent money stays in the first phase after its end, while CanDisplayPack
    // still holds until the second one ends. This check hides the icon for them.
    starterPackBtn.node->SetActive(deadline > DataController::UtcStamp());
}

void StarterPackController::Update() {
    if (!starterPackBtn.node->IsActive()) return;
    starterPackBtn.countdown->SetText(SaleTimeText(deadline - DataController::UtcStamp()));
}

void StarterPackController::OnClickBuyPack(const Pack& pack) {
    if (Prefs().GetInt(kTakenKey) != 0) return;
    // The phase decides only which product is charged; the contents come from `pack` in both
    // cases.
    TakeOffer(ProductId(ShouldOffer90PercentSale() ? kSecondPhase : kFirstPhase), [&pack] {
        Prefs().SetInt(kTakenKey, 1);
        GrantOnMenu(pack, "starter_pack", {});
    });
    if (!pack.itemAmounts.empty()) FlyBoostsToShop(pack.itemAmounts.front());
    FirebaseTrackings::LogEventAction("starter_pack", "buy_sucess", 1);
    LogOfferRubies(pack.rubyAmount);
}

}  // namespace game
