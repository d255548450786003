/*
 * Registers the pages of the loading screen, the side menu, the settings and the account panels.
 * None of them plays its way to the menu: Stage builds an empty scene with a "Hud" canvas and a
 * backdrop, sets the login type, runs an opener and then taps names in turn. The Show functions
 * are the openers that need data, a preference or a scene in place first.
 */
#include "engine/scene/SceneManager.h"
#include "game/account/AccountAlert.h"
#include "game/account/DatabaseController.h"
#include "game/account/LogOutController.h"
#include "game/account/ProfilePicController.h"
#include "game/data/DataController.h"
#include "game/frame/LoadingSceneController.h"
#include "game/frame/SceneNames.h"
#include "game/settings/NoInternetPanel.h"
#include "game/settings/QuitMenuPanelController.h"
#include "game/settings/SandwichPanelController.h"
#include "game/settings/SettingPanelController.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

// Passed before each tap and once more at the end, so a page with one tap takes 1.4 seconds in
// all.
constexpr float kSettleSeconds = 0.7f;

/// Runs `open` over a backdrop for a player of that kind, and then taps.
Gallery::Staging Stage(LoginType login, Action open, std::vector<std::string> taps = {}) {
    // The staging owns the opener and the names, since it outlives the call to Stage.
    return [login, open = std::move(open), taps = std::move(taps)](Session& session) {
        // The canvas has to come before the opener: ShowSideMenu looks it up by the name "Hud".
        session.StartEmpty().AddCanvas("Hud").AddChild("Backdrop").Add<Image>("backdrops/login/scene");
        // Set before the opener runs, so that a panel is built for this kind of player.
        SetLoginType(login);
        open();
        for (const std::string& name : taps) {
            session.Wait(kSettleSeconds);
            session.Tap(name);
        }
        session.Wait(kSettleSeconds);
    };
}

void ShowSideMenu() {
    // The level state and the version are in place before the side menu is built.
    DataController::Instance().SetLevelState(1, 6, 2);
    DataController::Instance().version.androidVersion = "99.0";
    AddSideMenu(*FindNode("Hud")).GetNode().Dock(anchor::kTopRight, {-30, -30});
    AddProfilePic(*FindNode("Hud")).Dock(anchor::kTopLeft, {30, -30});
}

void ShowTesterSettings() {
    // The device ID is given the player's own user ID before the panel opens, so that the two
    // match.
    DataController::Instance().deviceIdData.deviceId = {DataController::Instance().gameData.userID};
    SettingPanelController::Show();
}

void ShowChoice() {
    GameData local;
    local.xp = 4200;
    local.gold = 12480;
    local.ruby = 14;
    // The cloud save starts as a copy, so the two agree on 4200 experience and differ in the
    // purse. The local one has more gold, 12480 against 3150, and the cloud one more rubies, 85
    // against 14, so neither is better in both.
    GameData cloud = local;
    cloud.gold = 3150;
    cloud.ruby = 85;
    AccountAlert::Spawn(local, cloud);
}

void ShowNotice() {
    // The flag is raised first, as ShowIfDue shows a notice only when one is due. The login type
    // given to Stage tells the signed-in page from the signed-out one.
    Prefs().SetInt(kAccountStatusChanged, 1);
    LogOutController::ShowIfDue();
}

void ShowLoading() {
    // Loaded at once, so that the controller can be found on the next line, and additively, so
    // that the staged scene stays.
    Scenes().LoadNow(kLoadingScene, LoadMode::Additive);
    Find<LoadingSceneController>()->UpdateLoadingBar(0.6f);
}

const Gallery::Pages pages([](Gallery& gallery) {
    constexpr LoginType kGuest = LoginType::Guest;
    constexpr LoginType kMember = LoginType::Social;
    const Action settings = SettingPanelController::Show;

    gallery.Add("startup/loading", Stage(kGuest, ShowLoading));
    gallery.Add("settings/side_menu", Stage(kGuest, ShowSideMenu, {"Sandwich"}));
    gallery.Add("settings/guest", Stage(kGuest, settings, {"Music"}));
    // The notice of a link whose address settings.json does not give.
    gallery.Add("settings/no_address", Stage(kGuest, settings, {"ContactUs"}));
    gallery.Add("settings/tester", Stage(kMember, ShowTesterSettings));
    gallery.Add("settings/language", Stage(kGuest, settings, {"Language"}));
    gallery.Add("settings/rate", Stage(kGuest, SettingPanelController::OnClickRateUs, {"Star4"}));
    gallery.Add("settings/no_internet", Stage(kGuest, [] { OpenPanel<NoInternetPanel>("NoInternetPanel"); }));
    gallery.Add("settings/quit", Stage(kGuest, [] { OpenPanel<QuitMenuPanelController>("QuitMenuPanel"); }));
    gallery.Add("account/sign_in", Stage(kGuest, settings, {"Login"}));
    gallery.Add("account/waiting", Stage(kGuest, [] { DatabaseController::Instance().SpawnLoadingOverlay(); }));
    gallery.Add("account/choice", Stage(kGuest, ShowChoice, {"CloudSave"}));
    gallery.Add("account/gift", Stage(kMember, settings, {"Account"}));
    gallery.Add("account/delete", Stage(kMember, settings, {"DeleteAccount"}));
    gallery.Add("account/signed_in", Stage(kMember, ShowNotice));
    gallery.Add("account/signed_out", Stage(kGuest, ShowNotice));
});

}  // namespace
}  // namespace playtest
