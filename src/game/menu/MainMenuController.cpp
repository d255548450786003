/*
 * Assembles the main menu scene and handles its taps, its back key and the flight of rewards to
 * the HUD. BuildScene() creates the HUD, panels and hooks; after a short delay Begin() draws the
 * map and starts paying out the last level. While isRewarding is set, taps on restaurants, event
 * levels and zones open nothing. The static Increase methods let other code show a gain, and do
 * nothing when there is no menu.
 */
#include "game/menu/MainMenuController.h"

#include "engine/input/Input.h"
#include "game/ads/house/KIVAdsController.h"
#include "game/ads/house/KIVAdsIcon.h"
#include "game/config/LevelDataController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIController.h"
#include "game/level/panels/QuitPanelController.h"
#include "game/menu/PopupChain.h"
#include "game/menu/TesterTools.h"
#include "game/menu/hooks/EventHooks.h"
#include "game/menu/hooks/QuestHooks.h"
#include "game/menu/hooks/ShopHooks.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/menu/map/RestaurantUnlockPanel.h"
#include "game/menu/panels/UpdateVersionPanel.h"
#include "game/menu/truck/IceCreamController.h"
#include "game/menu/zones/ZoneUnlockPanelController.h"
#include "game/menu/zones/Zones.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr float kStartDelay = 0.1f;
constexpr float kTapGap = 0.5f;
constexpr float kLockedPanelDelay = 0.25f;
constexpr float kShopCloseSeconds = 0.2f;
/// The find buttons never lead beyond this restaurant.
constexpr int kLastFoundRestaurant = 12;
/// Where the map lies when a restaurant is chosen, from restaurant 0 on.
constexpr std::array<float, 15> kMapPositions = {1000, 1000, 1000, 360,  622,  320, 300, 1024,
                                                 830,  510,  482,  1024, 1024, 690, 482};

/// The first restaurant that is locked, or the last of all.
int FrontierRestaurant() {
    DataController& data = DataController::Instance();
    int id = 1;
    // Restaurant 1 is taken as open. If 2 is unlocked and 3 is locked, id stops at 3; if 3 is
    // unlocked and there is no 4, it also stops at 3. So the result can be an unlocked restaurant
    // when all are open.
    while (data.GetRestaurantById(id + 1) && data.IsRestaurantUnlocked(++id)) {
    }
    return id;
}

float OpeningMapPosition(int frontier) {
    const DataController& data = DataController::Instance();
    // The table covers restaurants 0 to 14, and at() throws beyond that, so a new restaurant needs
    // its entry. A negative chapter means none was chosen, and the place then comes from the
    // player's progress.
    if (data.currentChapter >= 0) return kMapPositions.at(data.currentChapter);
    const int steps = data.GetRestaurantById(frontier + 1) ? frontier - 2 : frontier - 1;
    // Positions repeat every six steps: with frontier 9 and a restaurant 10 in the data, steps is
    // 7 and 7 % 6 = 1.
    return RestaurantCollection::SteppedPosition(steps % 6);
}

}  // namespace

// The order matters: the HUD must exist before the hooks, event restaurants, house ads and tester
// tools, which all attach to it or its docks.
void MainMenuController::BuildScene(Node& root) {
    MainMenuController& menu = root.AddChild("MainMenuController").Add<MainMenuController>();
    instance = menu;
    menu.hud = MenuHud::AddTo(root);
    menu.detailPanel = AddPanel<DetailPanelController>(root, "DetailPanel");
    menu.uiQuitPanel = AddPanel<QuitPanelController>(root, "QuitPanel");
    QuestHooks::Install(*menu.hud);
    menu.eventRestaurants = menu.GetNode().Add<EventRestaurants>(*menu.hud->placesDock);
    EventHooks::Install(*menu.hud);
    ShopHooks::Install(*menu.hud);
    Node& houseAds = root.AddChild("HouseAds");
    houseAds.Add<KIVAdsController>();
    houseAds.Add<KIVAdsIcon>(menu.hud->offerDock->Content());
    if (DataController::Instance().IsTestUser()) AddTesterTools(*menu.hud);
    menu.goBlockEvent = root.AddCanvas("Blocker", ui::layer::kProps).AddChild("BlockEvent").FillScreen();
    menu.goBlockEvent->Add<TapArea>();
}

void MainMenuController::OnCreated() {
    Singleton::OnCreated();
    App().GetInput().SetMultiTouch(false);
}

void MainMenuController::OnStarted() {
    QuestHooks::LogAchievementsStarted();
    // The full-screen tap area stays active until the restaurant tutorial has been completed.
    goBlockEvent->SetActive(!DataController::Instance().HasCompletedTutorial(kRestaurantTutorial));
    UIController::ClearStack();
    UIController::SetCanBack(true);
    // Waits in real time, because the time scale may not be 1 until Begin() sets it.
    AfterReal(this, kStartDelay, [this] { Begin(); });
}

void MainMenuController::Begin() {
    const NewUpdateData& update = PlayerClassifyController::Instance().newUpdateData;
    if (update.show && DataController::Instance().CheckVersion()) UpdateVersionPanel::Init(update.obligatory);
    Time::SetScale(1);
    // Before the experience of a level just won, which the menu is yet to show arriving.
    lastLevel = GameData::LevelAt(DataController::Instance().Experience() -
                                  LevelDataController::Instance().collectedExperience);
    AudioController::PlayMusic("music/menu", true);
    ShowMap();
    eventRestaurants->ShowButtons();
    // Starts last, when the map and the event buttons are in place.
    StartRoutine(CollectLevelRewards());
}

void MainMenuController::ShowMap() {
    DataController& data = DataController::Instance();
    const int frontier = FrontierRestaurant();
    if (Zones::Current() == Zones::kUnset) {
        // The first locked restaurant can begin a zone that is still shut, whose map would show nothing open.
        int zone = Zones::Of(frontier);
        while (zone > 0 && !Zones::IsOpen(zone)) --zone;
        Zones::SetCurrent(zone);
    }
    const int zone = Zones::Current();
    // Restaurants below the frontier are open, but the zone may end earlier: with frontier 9 and a
    // zone ending at 7 this gives min(8, 7) = 7.
    maxUnlockedResInZone = std::min(frontier - 1, Zones::kLastRestaurant.at(zone));
    // A restaurant remembered from another zone would put this zone's map in the wrong place. This
    // must come before OpeningMapPosition(), which reads currentChapter.
    if (data.currentChapter > 0 && Zones::Of(data.currentChapter) != zone) data.currentChapter = maxUnlockedResInZone;

    activeRestaurantCollection = RestaurantCollection::AddTo(GetNode().SceneRoot(), zone);
    hud->map = activeRestaurantCollection;
    activeRestaurantCollection->InitiateResBtns();
    activeRestaurantCollection->SetMapPosition(OpeningMapPosition(frontier));
    // The truck's place comes from the map, so the map has to be made first.
    iceCreamTruck = GetNode().Add<IceCreamController>(activeRestaurantCollection->TruckPlace());
}

void MainMenuController::Update() {
    if (App().GetInput().BackReleased()) OnHidePanel();
}

void MainMenuController::OnHidePanel() {
    UIController::GoBack(UIController::Place::Menu, [this] { uiQuitPanel->OnShow(); });
}

// Restaurants and event levels share one time stamp, so a quick tap on one also blocks the other.
// A refused tap does not renew the stamp: of taps at 0, 0.3 and 0.6 seconds, the first and third
// pass.
bool MainMenuController::AcceptTap() {
    if (clickTimeStamp && Time::Now() - *clickTimeStamp < kTapGap) return false;
    clickTimeStamp = Time::Now();
    return true;
}

void MainMenuController::OnSelectRestaurant(int chapter) {
    if (!AcceptTap() || isRewarding) return;
    DataController& data = DataController::Instance();
    if (!data.IsRestaurantUnlocked(chapter)) {
        // A map button without restaurant data gets the coming-soon panel instead of unlock terms.
        const int shown = data.GetRestaurantById(chapter) ? chapter : RestaurantUnlockPanel::kComingSoon;
        After(this, kLockedPanelDelay, [shown] { RestaurantUnlockPanel::Spawn(shown); });
        return;
    }
    // Set before the panel opens, and also used by OpeningMapPosition() the next time the map is
    // built.
    data.currentChapter = chapter;
    maxUnlockedResInZone = std::max(maxUnlockedResInZone, chapter);
    detailPanel->OpenDetailPanel(DetailPanelController::kLevelTab);
}

// Stops at the first locked restaurant: with 1 to 5 open and 6 locked it picks 5. Going through
// OnSelectRestaurant() keeps the tap gap and the reward check in force.
void MainMenuController::OpenLastestRestaurant() {
    int latest = 1;
    while (latest < kLastFoundRestaurant && DataController::Instance().IsRestaurantUnlocked(latest + 1)) ++latest;
    OnSelectRestaurant(latest);
}

void MainMenuController::OnClickOpenEventLevelPanel(int chapter) {
    if (!AcceptTap()) return;
    if (!isRewarding) eventRestaurants->OpenLevels(chapter);
    EventRestaurants::LogAction(chapter, "view");
}

void MainMenuController::OnClickSwitchZone() {
    if (!isRewarding) ZoneUnlockPanelController::Init(Zones::Offered());
}

void MainMenuController::OnChooseZone(int zoneIndex) {
    // The menu is about to load again, and Begin() would otherwise treat the last level's
    // experience as not yet shown.
    LevelDataController::Instance().ClearResult();
    Zones::SetCurrent(zoneIndex);
    SceneController::Instance().LoadScene(kMainMenuScene, true);
}

// The isClick exchange comes last in the condition, so a tap refused for another reason does not
// use up the button. After one accepted tap further ones are ignored while the scene loads.
void MainMenuController::OnClickZoneBtn() {
    // Until the map is there, the level just won has not been paid.
    if (isRewarding || !activeRestaurantCollection || std::exchange(isClick, true)) return;
    SceneController::Instance().LoadScene(kZonesScene, true);
}

void MainMenuController::ScrollTo() {
    hud->eventDock->SetNormalizedPosition(1);
}

void MainMenuController::OnSpinIAP() {
    ShopHooks::CloseShop();
    // Leaves the shop 0.2 seconds to close before the spin opens.
    After(this, kShopCloseSeconds, EventHooks::OpenAndSpinIAP);
}

// Shows the gain without storing it. The caller credits the gold afterwards, as Deliver()
// requires.
void MainMenuController::IncreaseCoin(Vec3 spawnPos, int totalGold) {
    if (!instance) return;
    const FlyingProp coin{.sprite = "icons/gold", .scatter = 1.5f, .homeSeconds = 0.25f};
    instance->hud->gold->Deliver({.prop = coin, .props = 5, .interval = 0.06f, .clip = "sfx/coin"}, spawnPos,
                                 totalGold);
}

void MainMenuController::IncreaseGem(Vec3 spawnPos, int totalGem) {
    if (!instance) return;
    // One prop for each ruby up to ten: 3 rubies fly as 3, while 25 fly as ten, nine worth 2 and
    // the last worth 7. With no rubies Deliver() launches nothing.
    instance->hud->ruby->Deliver({.prop = {"icons/ruby"}, .props = std::min(totalGem, 10), .clip = "sfx/ruby"},
                                 spawnPos, totalGem);
}

void MainMenuController::IncreaseExp(Vec3 spawnPos, int totalXp) {
    if (instance) instance->hud->experience->Deliver({.prop = {"icons/experience"}, .props = 4}, spawnPos, totalXp);
}

void MainMenuController::IncreaseItem(Vec3 spawnPos) {
    if (!instance) return;
    const FlyingProp gift{.sprite = "icons/gift", .scatterSeconds = 0.25f};
    // Items have no number in the HUD to count up, so the gifts fly to the shop icon without a
    // HudCounter.
    instance->StartRoutine(instance->LaunchEachFrame(gift, 5, spawnPos, instance->hud->shopIcon, "sfx/coin"));
}

void MainMenuController::IncreaseEv(Vec3 spawnPos, int count, const std::string& sprite, const Node& icon) {
    if (instance) instance->StartRoutine(instance->LaunchEachFrame({sprite}, count, spawnPos, icon, {}));
}

// The arguments are taken by value because the routine runs on after its caller has returned. The
// target is tested before each launch, so the loop ends if the icon goes away between frames.
Routine MainMenuController::LaunchEachFrame(FlyingProp prop, int count, Vec3 from, Ref<const Node> target,
                                            std::string clip) {
    for (int i = 0; i < count && target; ++i) {
        prop.Launch(from, *target, [clip] { AudioController::PlaySfx(clip); });
        co_await NextFrame();
    }
}

}  // namespace game
