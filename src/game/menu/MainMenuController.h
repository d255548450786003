#pragma once

#include <optional>

#include "game/frame/Singleton.h"
#include "game/menu/MenuHud.h"

namespace game {

class DetailPanelController;
class EventRestaurants;
class IceCreamController;
class Panel;
class RestaurantCollection;

/// The hub of the scene "MainMenu". It shows the map of the current zone, pays out the level just won, decides which
/// pop-up comes next, and takes the player to restaurants and zones. What follows a level is defined in
/// MainMenuControllerResults.cpp.
class MainMenuController final : public Singleton<MainMenuController> {
public:
    /// Set while rewards are paid and the next pop-up is chosen. The map and the HUD's places ignore taps meanwhile.
    bool isRewarding = false;
    /// An event or a holiday pack was introduced in this visit, so the level list no longer opens by itself.
    bool isOpenEventPanel = false;
    bool canOpenFreeCoinPanel = true;
    int maxUnlockedResInZone = 1;

    Ref<MenuHud> hud;
    Ref<DetailPanelController> detailPanel;
    Ref<EventRestaurants> eventRestaurants;
    /// Swallows all taps until the first tutorial has begun.
    Ref<Node> goBlockEvent;
    // These two come a moment after the scene.
    Ref<RestaurantCollection> activeRestaurantCollection;
    Ref<IceCreamController> iceCreamTruck;

    static void BuildScene(Node& root);

    // Fly-ins from a place in the world to the HUD. They are only for show: credit the amount right after the call.
    // Outside the menu they do nothing.
    static void IncreaseCoin(Vec3 spawnPos, int totalGold);
    static void IncreaseGem(Vec3 spawnPos, int totalGem);
    static void IncreaseExp(Vec3 spawnPos, int totalXp);
    static void IncreaseItem(Vec3 spawnPos);
    static void IncreaseEv(Vec3 spawnPos, int count, const std::string& sprite, const Node& icon);

    /// Opens the next pop-up of the chain.
    void DisplayMenuPanel();
    /// For a closing pop-up: the same, but only on the menu and while a won level is recorded.
    static void ContinueChainAfterWin();
    /// The player's level has risen since it was last celebrated.
    bool HasLevelledUp() const;
    /// Completes the chosen restaurant: opens the next and pays the reward.
    void UnlockResAndCollectReward();

    void OnSelectRestaurant(int chapter);
    void OnOpenMaxResInZone() { OnSelectRestaurant(maxUnlockedResInZone); }
    void OpenLastestRestaurant();
    void OnClickOpenEventLevelPanel(int chapter);
    void OnClickSwitchZone();
    void OnClickZoneBtn();
    static void OnChooseZone(int zoneIndex);

    /// Scrolls the events' side list to its end.
    void ScrollTo();
    void OnSpinIAP();
    /// The back key.
    void OnHidePanel();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void Begin();
    void ShowMap();
    /// False within half a second of the last tap that was accepted.
    bool AcceptTap();
    Routine LaunchEachFrame(FlyingProp prop, int count, Vec3 from, Ref<const Node> target, std::string clip);

    Routine CollectLevelRewards();
    void CreditWonLevel(int chapter);
    void FollowWonLevel();
    void FollowVisitWithoutWin();
    Routine _DisplayMenuPanel();
    Routine DelayUnlockAndCollectReward(int chapter);
    void PayZoneReward(int chapter);
    static void PayRatingReward(int chapter);

    Ref<Panel> uiQuitPanel;
    /// The player's level as it was last shown to them.
    int lastLevel = 0;
    bool isClick = false;
    std::optional<double> clickTimeStamp;
};

}  // namespace game
