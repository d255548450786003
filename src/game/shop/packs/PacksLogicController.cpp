/*
 * Chooses the sale pack for the menu's icon and decides which offer may open by itself. OnStarted
 * finds the open step of the schedule once and keeps its index, deadline and lifetime, which
 * Update and the panel's opening then use. The rules for opening rest on stored stamps of when the
 * sale and the starter pack were last opened, and on how the player is doing. Players classified
 * below level 1 get no sale.
 */
#include "game/shop/packs/PacksLogicController.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/OfferTime.h"
#include "game/shop/packs/PackPanelController.h"
#include "game/shop/packs/StarterPackController.h"

namespace game {
namespace {

constexpr const char* kOpenedKey = "pack_timestamp";
constexpr double kShortGap = 6 * 3600;
constexpr double kLongGap = 12 * 3600;

int ClassifyLevel() {
    return PlayerClassifyController::Instance().GetPlayerClassifyLevel();
}

double SecondsSince(const char* key) {
    return DataController::UtcStamp() - Prefs().GetFloat(key);
}

/// Whether the offer last opened under `key` has rested for as long as this player needs.
bool HasRested(const char* key) {
    const bool isKeen = PacksLogicController::CheckWinLoseOpenCondition() || DataController::Instance().Energy() <= 0;
    // An offer opened eight hours ago has rested for a player who is keen, with a six-hour gap,
    // but not for one who must wait twelve.
    return SecondsSince(key) > (isKeen ? kShortGap : kLongGap);
}

bool StarterHasTheTurn() {
    // Uses the short gap for everyone, so having the turn does not yet mean that the starter pack
    // has rested.
    return StarterPackController::CanDisplayPack() &&
           SecondsSince(StarterPackController::STARTER_PACK_OPEN_TIMESTAMP) > kShortGap;
}

bool IsSaleDue() {
    return ClassifyLevel() >= 1 && HasRested(kOpenedKey);
}

}  // namespace

PacksLogicController::PacksLogicController(Node& dock)
    : saleIcon(AddOfferIcon(dock, "SaleIcon", {}, [this] { OnClickOpenPackPanel(); })) {}

void PacksLogicController::OnStarted() {
    if (ClassifyLevel() < 1) return;
    const Packs table = IAPPackHelper::ReadTable();
    const auto step = SaleSchedule(table, ClassifyLevel()).FindOpenStep(DataController::UtcStamp());
    // With no step open, the method leaves before it switches the icon on.
    if (!step) return;
    activePackIndex = *step;
    const SalePack pack = GetActiveSalePrefab();
    lifeTime = table.GetPack(pack.Id()).lifeTime;
    // The deadline, lifetime and picture are set before the icon is switched on, because Update
    // writes the count-down as soon as it is active.
    deadline = static_cast<double>(Prefs().GetFloat(pack.StampKey())) + lifeTime;
    saleIcon.picture->SetSprite(PackPanelController::Picture(pack));
    if (pack.saleLevel > 0) AddIconBurst(saleIcon, Loc("sale.tag"));
    saleIcon.node->SetActive(true);
    StartRoutine(PlayIconEffect());
}

void PacksLogicController::Update() {
    // A window stamped ahead of the clock, as one set back leaves it, still shows no more than the pack's lifetime.
    const double left = std::min(deadline - DataController::UtcStamp(), lifeTime);
    if (saleIcon.node->IsActive()) saleIcon.countdown->SetText(SaleTimeText(left));
}

Routine PacksLogicController::PlayIconEffect() {
    co_await Seconds(1);
    while (true) {
        // A new pause is drawn each time, which keeps the wiggle from falling into a rhythm.
        co_await Seconds(Random::Cosmetic().Range(3.f, 12.f));
        ui::Wiggle(saleIcon.picture->GetNode(), 14);
    }
}

SalePack PacksLogicController::GetActiveSalePrefab() const {
    return SalePack::AtStep(ClassifyLevel(), activePackIndex);
}

void PacksLogicController::OnClickOpenPackPanel() {
    if (ClassifyLevel() < 1) return;
    // A tap on the icon sets this stamp as well, so it too puts off the next opening by itself.
    Prefs().SetFloat(kOpenedKey, static_cast<float>(DataController::UtcStamp()));
    OpenPanel<PackPanelController>("SalePackPanel", GetActiveSalePrefab());
}

bool PacksLogicController::CheckWinLoseOpenCondition() {
    constexpr int kEnoughLevels = 3;
    const PlayerClassifyController& player = PlayerClassifyController::Instance();
    // Wins and losses are not added up: two of each are not enough, three of either are.
    return player.winCount >= kEnoughLevels || player.loseCount >= kEnoughLevels;
}

bool PacksLogicController::CanOpenPackPanel() {
    return StarterHasTheTurn() && HasRested(StarterPackController::STARTER_PACK_OPEN_TIMESTAMP) && IsSaleDue();
}

void PacksLogicController::CheckAndOpenPackPanel() {
    if (!StarterHasTheTurn()) {
        if (IsSaleDue()) OnClickOpenPackPanel();
    } else if (HasRested(StarterPackController::STARTER_PACK_OPEN_TIMESTAMP)) {
        StarterPackController::Instance().OnClickOpenPanel();
    }
}

}  // namespace game
