/*
 * Builds the account panel to suit the player's state and carries out its buttons. A guest is
 * offered the sign-in, while a signed-in player can sign out and, as long as the save's flag is
 * unset, claim the gift. The button handlers close the panel first and go on only if `Close`
 * returns true. Signing in and out is then left to `DatabaseController`, while the claim is paid
 * out here.
 */
#include "game/account/LoginPanelController.h"

#include "game/account/DatabaseController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/ItemType.h"
#include "game/data/DataController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/energy/EnergyController.h"
#include "game/settings/NoInternetPanel.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kGiftRubies = 50;
constexpr int kGiftEnergyMinutes = 30;

// The flag belongs to the save rather than to the login, so signing out and in again with the same
// save does not bring the gift back.
bool IsGiftTaken() {
    return DataController::Instance().gameData.hasClaimLoginReward != 0;
}

void AddGift(Node& parent) {
    Node& card = ui::AddCardColumn(parent, {640, 0}, "ui/well");
    ui::AddLabel(card, Loc("account.gift"), ui::Plain(36));
    Node& row = ui::AddRow(card, 32);
    ui::AddRewardCell(row, RewardId::kRuby, kGiftRubies);
    ui::AddRewardCell(row, RewardId::kUnlimitedEnergy, kGiftEnergyMinutes);
}

}  // namespace

bool LoginPanelController::CanClaimReward() {
    return IsSignedIn() && !IsGiftTaken();
}

void LoginPanelController::Build() {
    ui::Frame& frame = ui::AddDialog(Body(), {.title = Loc("account.title"),
                                              .icon = "icons/cloud",
                                              .message = Loc(IsSignedIn() ? "account.signed_in_note" : "account.pitch"),
                                              .onClose = [this] { Close(); },
                                              .ribbon = ui::Hue::Teal})
                           .frame;
    // A guest sees the gift too, but gets no button to claim it before signing in.
    if (!IsGiftTaken()) AddGift(frame.Content());
    if (!IsSignedIn()) {
        ui::AddButton(frame.Footer(), "SignIn", Loc("account.sign_in"), [this] { OnClickSignInWithFacebook(); },
                      {.hue = ui::Hue::Blue, .icon = "icons/user", .size = {480, 112}});
        return;
    }
    ui::AddButton(frame.Footer(), "SignOut", Loc("account.sign_out"), [this] { OnClickLogOut(); },
                  {.hue = ui::Hue::Red, .size = {360, 112}});
    if (CanClaimReward()) ui::AddButton(frame.Footer(), "Claim", Loc("common.claim"), [this] { OnClickClaim(); });
}

void LoginPanelController::OnClickSignInWithFacebook() {
    // The network is checked before `Close`, so a failed check leaves the panel open.
    if (NoInternetPanel::RequireNetwork() && Close()) DatabaseController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickLogOut() {
    if (Close()) DatabaseController::Instance().LogOutFacebook();
}

void LoginPanelController::OnClickClaim() {
    if (!Close()) return;
    DataController& data = DataController::Instance();
    // Set before the rewards are added, so that no save made in between can hold them while the
    // gift still counts as open.
    data.gameData.hasClaimLoginReward = 1;
    MainMenuController::IncreaseGem({}, kGiftRubies);
    // Adds to the current balance: 120 rubies become 170.
    data.SetRuby(data.Ruby() + kGiftRubies);
    ORVController::LogResourceEarn(data.GetMaxPassedLevelToInt(), "ruby", "login_panel", kGiftRubies);
    data.AddUnlimitedEnergy(kGiftEnergyMinutes);
    // Comes after the flag, the rubies and the energy, so that this save covers all three.
    data.SaveData(true);
    EnergyController::PlayUnlimitedEnergyEffect();
    FirebaseTrackings::LogEventEarn(kGiftRubies, "ruby", "reward");
}

}  // namespace game
