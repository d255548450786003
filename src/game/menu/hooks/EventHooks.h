#pragma once

#include "game/menu/PopupChain.h"

namespace game {

class MenuHud;

/// Where the menu hands over to the live events, the lucky spin, the daily reward and the free-gold offer.
struct EventHooks {
    /// Adds their buttons to the HUD's docks while the scene is built.
    static void Install(MenuHud& hud);
    /// Flies the tokens that the level just won has earned, from a place in the world.
    static void FlyTokens(Vec3 from);
    /// After each claim in the reward pop-up, so that a track can offer its next tier.
    static void ContinueClaims();
    /// Pays a Collect Heart chest that was left unclaimed when the game was quit, and says whether it did.
    static bool PayLeftHeartChest();
    /// Opens the daily reward if it can be claimed and is open to the player, and says whether it did.
    static bool OpenDailyRewardIfDue();
    static void OpenFreeCoinPanel(int gold);
    /// Opens the wheel and spins it for the prize bought in the shop.
    static void OpenAndSpinIAP();

    // Steps of the pop-up chain
    static ChainResult OrangeHarvestIntro(MainMenuController& menu);
    static ChainResult OrangeHarvestClaim(MainMenuController& menu);
    static ChainResult LuckySpinIntro(MainMenuController& menu);
    static ChainResult CollectHeartIntro(MainMenuController& menu);
    static ChainResult CollectHeartClaim(MainMenuController& menu);
    static ChainResult EventPassIntro(MainMenuController& menu);
    static ChainResult ChristmasNightIntro(MainMenuController& menu);
};

}  // namespace game
