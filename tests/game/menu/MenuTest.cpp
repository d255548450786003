/*
 * Drives the main menu through its popups, map, level list, upgrades, rewards and events, and
 * checks what each step leaves in the save. Much of what the menu does is decided as its scene
 * loads, so tests prepare wins, preferences and HandOver before entering it. EnterQuietMenu then
 * clears away whatever opened by itself, and OpenRestaurant goes on from there to the detail
 * panel. Panels animate, so Pass lets frames run between an action and its check. As in the level
 * tests, doubled clicks make sure that nothing is paid or granted twice.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/config/ItemType.h"
#include "game/data/EventDataController.h"
#include "game/frame/SceneController.h"
#include "game/frame/SceneNames.h"
#include "game/frame/UIController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/PopupChain.h"
#include "game/menu/levels/DetailPanelController.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/levels/LevelSelectorController.h"
#include "game/menu/map/RestaurantCollection.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/menu/truck/IceCreamController.h"
#include "game/menu/upgrades/UpgradeTab.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"
#include "platform/desktop/CardAdMediation.h"
#include "support/AnalyticsProbe.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using AdOutcome = platform::CardAdMediation::Outcome;

/// The cells of the level list, levels and key box, that an edge of its view cuts through.
std::vector<std::string> CutLevelRows() {
    Node& list = *FindNode("LevelList");
    const Rect view = list.WorldRect();
    // A glide may stop short of its end by less than a pixel.
    const float pixel = view.Size().y / list.Size().y;
    std::vector<std::string> cut;
    for (const auto& cell : list.Get<ScrollView>()->Content().FindChild("Levels")->Children()) {
        if (!cell->IsActive()) continue;
        // Collects the union of everything drawn inside the cell. It stays empty for a cell that
        // draws nothing, and such a cell never counts as cut.
        std::optional<Rect> drawn;
        for (const Ref<Graphic>& graphic : FindAll<Graphic>()) {
            const Node& node = graphic->GetNode();
            if (!node.IsWithin(*cell)) continue;
            Rect area = node.WorldRect();
            if (const auto* image = dynamic_cast<const Image*>(graphic.Get())) {
                // An image or a text may cover a different area than its node, so the drawn area
                // is measured and carried into world space.
                area = node.PixelTransform().Bounds(image->DrawnRect());
            } else if (auto* text = dynamic_cast<Text*>(graphic.Get())) {
                area = node.PixelTransform().Bounds(text->DrawnRect());
            }
            drawn = drawn ? drawn->Union(area) : area;
        }
        const auto crosses = [&](float edge) {
            // The cell must reach beyond the edge by more than a pixel on both sides. One that
            // ends exactly at the edge, or a fraction of a pixel past it, counts as whole.
            return drawn && drawn->min.y < edge - pixel && drawn->max.y > edge + pixel;
        };
        if (crosses(view.max.y) || crosses(view.min.y)) cut.push_back(cell->Name());
    }
    return cut;
}

class MenuTest : public support::GameFixture {
protected:
    // Runs 60 frames for each second and drops any fraction of a frame: 0.25 seconds are 15
    // frames.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 60)); }

    void EnterMenu(float seconds = 1) {
        Scenes().LoadNow(kMainMenuScene);
        Pass(seconds);
    }

    // The tutorial is completed before the scene loads so that it does not start. Whatever else
    // opened is closed by hand, and the last half second lets the panels finish closing.
    void EnterQuietMenu() {
        Data().CompleteTutorial(kRestaurantTutorial);
        EnterMenu();
        for (const auto& panel : FindAll<Panel>()) panel->Close();
        Pass(0.5f);
    }

    /// As a won level leaves it, whose Continue put the gold and experience into the save with the win.
    static void HandOver(int chapter, int id, int gold, int xp) {
        Data().currentChapter = chapter;
        Levels().lastestPassedLevel = Levels().GetLevelData(chapter, id);
        // The amounts are stored twice on purpose: as collected, for the menu to present, and in
        // the balance. A menu that added the collected gold itself would pay it double.
        Levels().collectedGold = gold;
        Levels().collectedExperience = xp;
        Data().SetGold(Data().Gold() + gold);
        Data().SetExperience(Data().Experience() + xp);
    }

    DetailPanelController& OpenRestaurant(int chapter,
                                          DetailPanelController::Tab tab = DetailPanelController::kLevelTab) {
        EnterQuietMenu();
        // OpenDetailPanel takes no chapter, so the current one has to be set before the call.
        Data().currentChapter = chapter;
        MainMenuController::instance->detailPanel->OpenDetailPanel(tab);
        Pass(1);
        return *MainMenuController::instance->detailPanel;
    }

    static std::string CounterText(std::string_view name) { return FindNode(name)->GetInChildren<Text>()->Words(); }
};

TEST_F(MenuTest, TheChainOpensTheFirstPopupThatApplies) {
    struct Case {
        int chapter, id;
        std::vector<int> tutorialsSeen;
        int preOrder;
        const char* opens;  // Null for nothing.
    };
    // In these rows 202 among the seen tutorials keeps RestaurantTutorial away, and 102000 does
    // the same for IceCreamTruckTutorial, which lets the next popup in the chain have its turn.
    const Case cases[] = {
        {1, 1, {}, 0, "RestaurantTutorial"}, {1, 2, {}, 1, "RestaurantTutorial"},
        {1, 2, {202}, 0, "DetailPanel"},     {1, 3, {202}, 1, nullptr},
        {1, 7, {202}, 0, nullptr},           {2, 2, {202}, 0, "IceCreamTruckTutorial"},
        {2, 2, {202, 102000}, 0, nullptr},   {2, 3, {202}, 0, "DetailPanel"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("after {}-{}", each.chapter, each.id));
        Restart();
        // Replaces the whole list of seen tutorials. It has to follow Restart and come before
        // EnterMenu, where the chain reads it.
        Data().GetTutorialData() = each.tutorialsSeen;
        Prefs().SetInt("PRE_ORDER_PACK", each.preOrder);
        Prefs().SetFloat("starter_pack", 1);
        HandOver(each.chapter, each.id, 10, 10);
        EnterMenu(3);
        for (const char* name : {"RestaurantTutorial", "IceCreamTruckTutorial", "DetailPanel"}) {
            // The null check comes first because a string_view must not be built from null. For a
            // null entry, none of the three popups may be open.
            EXPECT_EQ(FindNode(name) != nullptr, each.opens && std::string_view(name) == each.opens) << name;
        }
        Pass(2);
        // Whichever popup came, or none, the menu must have stopped rewarding by now.
        EXPECT_FALSE(MainMenuController::instance->isRewarding);
    }
}

TEST_F(MenuTest, TheFirstTutorialLightsTheWholeRestaurantAlsoAfterARestartAndGivesTheBackKeyBack) {
    Win(1, 1);
    Data().CompleteTutorial(10);  // The pointer at Play would take the back key again.
    // Saving and restarting makes the tutorial start from the saved state and not from what is in
    // memory.
    Data().SaveData(false);
    Restart();
    EnterMenu(1.5f);
    EXPECT_FALSE(UIController::CanBack());
    // The lit area holds the whole restaurant: the sign above its roof, and the play button beside its name.
    const Rect lit = FindNode("TutorialTarget")->WorldRect();
    int held = 0;
    for (const auto& image : FindAll<Image>()) {
        const Sprite* sprite = image->GetSprite();
        if (!sprite || !image->GetNode().IsWithin(*FindNode("Restaurant1"))) continue;
        if (sprite->name != "ui/round_green" && !sprite->name.starts_with("menu/buildings")) continue;
        // Joining a rectangle that lies inside the lit area leaves that area unchanged, so
        // equality means that the image is fully lit.
        EXPECT_EQ(lit.Union(image->GetNode().PixelTransform().Bounds(image->DrawnRect())), lit) << sprite->name;
        ++held;
    }
    // Guards the loop above, which would pass without checking anything if no sprite matched.
    EXPECT_EQ(held, 2);
    TapNode("TutorialTarget");
    Pass(0.5f);
    EXPECT_TRUE(UIController::CanBack());
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::SelectLevelPanel);
}

TEST_F(MenuTest, AWonLevelPaysOnceAndALevelUpGoesBeforeTheChain) {
    Data().CompleteTutorial(kRestaurantTutorial);
    Win(1, 2);
    HandOver(1, 2, 123, 400);
    EnterMenu(3);
    // The counter ends at 123 and not 246, since the handed over gold was already in the balance.
    EXPECT_EQ(CounterText("Gold"), "123");
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::LevelUpPanel);
    MainMenuController::instance->OnHidePanel();
    // The second call must not grant the level-up reward again, so the rubies stay at 3.
    MainMenuController::instance->OnHidePanel();
    EXPECT_EQ(Data().Ruby(), 3);

    // Entering the menu once more finds nothing left to hand over, and both totals keep their
    // values.
    EnterMenu(3);
    EXPECT_EQ(Data().Gold(), 123);
    EXPECT_EQ(Data().Experience(), 400);
}

TEST_F(MenuTest, AWonLevelThatPaysNothingIsStillLoggedAndSaved) {
    Data().CompleteTutorial(kRestaurantTutorial);
    Win(1, 2);
    HandOver(1, 2, 0, 0);
    // Cleared so that any save made while the menu opens shows as a value other than zero.
    Data().gameData.SaveTime = 0;
    // Takes away the events logged by the preparation, so those checked below come from entering
    // the menu.
    support::TakeBackEndEvents();
    EnterMenu(3);
    EXPECT_NE(Data().gameData.SaveTime, 0);
    EXPECT_THAT(support::TakeBackEndEvents(),
                testing::Contains(
                    testing::AllOf(testing::HasSubstr("sourceDetail=level_reward "), testing::HasSubstr("amount=0 "))));
}

TEST_F(MenuTest, OpeningTheNextRestaurantStepsTheMapAlongTheCoastAndLeavesItThere) {
    Prefs().SetInt("rating", 4);  // No rating reward, so nothing covers the map.
    EnterQuietMenu();
    const ScrollView& map = *MainMenuController::instance->activeRestaurantCollection->GetNode().Get<ScrollView>();
    constexpr float kLeftEnd = 1070;
    for (const auto& [chapter, position] : {std::pair{1, 825.f}, {3, 625.f}, {4, 525.f}, {5, 925.f}}) {
        Data().currentChapter = chapter;
        MainMenuController::instance->UnlockResAndCollectReward();
        Pass(2);
        // The offset counts from the left end: chapter 1 gives 1070 - 825 = 245, chapter 3 gives
        // 445, and chapter 5 brings the map back to 145.
        EXPECT_FLOAT_EQ(map.Offset(), kLeftEnd - position) << chapter;
    }
}

TEST_F(MenuTest, ThePlayButtonBesideTheCurrentRestaurantsNameOpensItAsItsBuildingDoes) {
    Prefs().SetInt("rating", 4);  // No rating reward, so nothing covers the map.
    EnterQuietMenu();
    const Node& restaurant = *FindNode("Restaurant1");
    const Image* disc = nullptr;
    for (const Ref<Image>& image : FindAll<Image>()) {
        const bool isDisc = image->GetSprite() && image->GetSprite()->name == "ui/round_green";
        if (isDisc && image->GetNode().IsWithin(restaurant)) disc = image.Get();
    }
    ASSERT_NE(disc, nullptr);
    const Rect drawn = disc->GetNode().PixelTransform().Bounds(disc->DrawnRect());
    // Its middle, and its edge beyond the building's own area.
    for (const float share : {0.5f, 0.85f}) {
        const Vec2 point = drawn.At({share, 0.5f});
        Press(point);
        // Between press and release, the button found at the point must be the one held. This
        // tells a working button from a picture that merely lies over it.
        const auto* button = dynamic_cast<Button*>(App().GetInput().HitTest(point));
        EXPECT_TRUE(button && button->IsHeld()) << share;
        Release(point);
        Pass(1);
        EXPECT_NE(FindNode("LevelList"), nullptr) << share;
        // Closes the panel that the tap opened, so the next point is pressed on an uncovered map.
        MainMenuController::instance->detailPanel->Close();
        Pass(1);
    }
}

TEST_F(MenuTest, AClaimGrantsBeforeThePopupLeavesTheStackAndItsCloseStepRunsAfterTheSave) {
    EnterQuietMenu();
    std::vector<UIType> onTopAtGrants;
    // Notes which panel is on top at each change of the save. Gold and rubies are granted one
    // after the other, so two entries are expected, both with the reward panel still open.
    Data().onDataChange.Connect(MainMenuController::instance,
                                [&] { onTopAtGrants.push_back(UIController::GetCurrentUi()); });
    bool closedAfterSave = false;
    RewardPanelController::Init({.gold = 40, .ruby = 2, .onClose = [&] {
                                     // Evaluated inside the close step itself, where the stack
                                     // must already be empty and the save already made.
                                     closedAfterSave =
                                         UIController::StackLenght() == 0 && Data().gameData.SaveTime != 0;
                                 }});
    Pass(0.5f);
    // Cleared after the panel has opened, so a time found later can only come from the claim.
    Data().gameData.SaveTime = 0;
    TapNode("Claim");
    EXPECT_THAT(onTopAtGrants, testing::ElementsAre(UIType::RewardPanel, UIType::RewardPanel));
    EXPECT_TRUE(closedAfterSave);
}

TEST_F(MenuTest, ACompletedRestaurantCountsAsRewardedOnceItsRewardIsClaimed) {
    for (const int chapter : {3, 6}) {  // A rating reward, and the reward at the end of a zone.
        EnterQuietMenu();
        Data().currentChapter = chapter;
        // Chapters 3 and 6 take different paths to a reward, but both must be marked as rewarded
        // by the claim and not by the box appearing.
        MainMenuController::instance->UnlockResAndCollectReward();
        Pass(2);
        // A game quit now would find the box, and the reward, again.
        EXPECT_FALSE(Data().HasRestaurantRewarded(chapter)) << chapter;
        TapNode("Claim");
        EXPECT_TRUE(Data().HasRestaurantRewarded(chapter)) << chapter;
    }
}

TEST_F(MenuTest, AVideoDoublesARewardExceptSkinsAndTheEnergyCap) {
    Win(1, 3);
    services->AdCards().ForceOutcome(AdOutcome::Reward);
    EnterQuietMenu();
    int closings = 0;
    RewardPanelController::Init(
        {.gold = 100,
         .unlimitedMinutes = 30,
         .items = {{ItemType::Pudding, 3}, {RewardId::kEnergyCap, 1}, {RewardId::kFirstSkin, 1}},
         .canDouble = true,
         .adsName = "default",
         .onClose = [&] { ++closings; }})
        .OnClickWatchAds();
    Pass(2);
    EXPECT_EQ(closings, 1);
    // The gold goes from 100 to 200, three puddings become six, and 30 minutes become 60, which is
    // 3600 seconds with a little allowed for time passed. The energy cap and the skin are granted
    // once.
    EXPECT_EQ(Data().Gold(), 200);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Pudding), 6);
    EXPECT_NEAR(Data().UnlimitedEnergyDuration(), 3600, 3);
    EXPECT_EQ(Data().Energy(), 8);
    EXPECT_TRUE(Data().HasUnlockCustomerSkin(RewardId::kFirstSkin));
}

TEST_F(MenuTest, ARewardPresentedRightAfterAClaimStaysUp) {
    EnterQuietMenu();
    // The close step of the first reward presents the second on the same panel, before the first
    // has finished hiding.
    auto& panel = RewardPanelController::Init({.gold = 5, .onClose = [] { RewardPanelController::Init({.ruby = 7}); }});
    panel.OnClickClaim();
    Pass(1);
    // A hide still under way from the first claim must not switch off the panel that now shows the
    // second reward.
    EXPECT_TRUE(panel.GetNode().IsActive());
    panel.OnHide();
    panel.OnClickClaim();
    // The second claim pays the 7 rubies alone; gold still at 5 shows that the first reward was
    // not paid again.
    EXPECT_EQ(Data().Gold(), 5);
    EXPECT_EQ(Data().Ruby(), 7);
    EXPECT_EQ(UIController::StackLenght(), 0);
}

TEST_F(MenuTest, AShortfallRoundsDownAndIsWorkedOutWhenPaid) {
    struct Case {
        int price, goldAtPaying, rubies, goldLeft;
    };
    EnterQuietMenu();
    // The rubies follow the missing gold: 100 missing cost 5, while 10 and 39 missing cost 1 each,
    // so the count rounds down but does not fall below one. With 1500 in hand nothing is missing,
    // and 500 gold is left.
    for (const Case& each : {Case{1000, 900, 5, 0}, {1000, 990, 1, 0}, {1039, 1000, 1, 0}, {1000, 1500, 0, 500}}) {
        Data().SetGold(0);
        Data().SetRuby(100);
        int upgrades = 0;
        UpgradeWithRubyPanel::Init(
            each.price, Scenes().ActiveScene(), [&] { ++upgrades; }, "test");
        // The gold changes after the panel has opened with a balance of zero. A cost fixed at
        // opening would be far higher than the one checked below.
        Data().SetGold(each.goldAtPaying);
        Find<UpgradeWithRubyPanel>()->OnClickUpgrade();
        // The panel has already done its work, so this second click must neither upgrade nor
        // charge.
        Find<UpgradeWithRubyPanel>()->OnClickUpgrade();
        EXPECT_EQ(upgrades, 1);
        EXPECT_EQ(Data().Ruby(), 100 - each.rubies);
        EXPECT_EQ(Data().Gold(), each.goldLeft);
        Pass(0.5f);
    }
}

TEST_F(MenuTest, AShortfallWhoseTabIsGoneTakesNothing) {
    Data().SetGold(5);
    Data().SetRuby(100);
    // Five gold does not cover the upgrade, so the click opens the shortfall panel, which now
    // depends on this tab.
    OpenRestaurant(1, DetailPanelController::kMachineTab).activeUpgradeTab->OnClickUpgrade();
    Pass(0.5f);
    // As the key panel's "Find" does, beneath the shortfall.
    MainMenuController::instance->OpenLastestRestaurant();
    Pass(1);
    auto* panel = Find<UpgradeWithRubyPanel>();
    ASSERT_TRUE(panel && panel->IsOpen());
    // Paying here would buy an upgrade for a tab that no longer exists. The click only closes the
    // panel, and both balances stay as they were.
    panel->OnClickUpgrade();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Data().Gold(), 5);
    EXPECT_EQ(Data().Ruby(), 100);
}

TEST_F(MenuTest, RepeatedTapsBuyOneUpgradeAndStopAtTheTop) {
    Data().SetGold(5000);
    UpgradeTab& tab = *OpenRestaurant(1, DetailPanelController::kIngredientTab).activeUpgradeTab;
    const int id = tab.current->id;
    // Each round clicks twice but may rise by one level. The third round starts at the top level
    // and must change nothing.
    for (const int level : {2, 3, 3}) {
        tab.OnClickUpgrade();
        tab.OnClickUpgrade();
        EXPECT_EQ(Data().GetIngredientLevel(id), level);
        Pass(0.5f);
    }
    const std::vector<int>& prices = Data().CurrentRestaurant().RequireIngredient(id).upgradePrices;
    // The prices are indexed by the level being left: going from 1 to 2 costs prices[1], and from
    // 2 to 3 costs prices[2]. No third amount is taken.
    EXPECT_EQ(Data().Gold(), 5000 - prices[1] - prices[2]);
}

TEST_F(MenuTest, FirstPlaysHaveScenesOfTheirOwn) {
    const auto sceneOf = [](int chapter, int id) {
        return LevelSelectorController::SceneOf(Levels().GetLevelData(chapter, id));
    };
    EXPECT_EQ(sceneOf(1, 2), "Restaurant1_2");
    EXPECT_EQ(sceneOf(8, 18), "Restaurant8_4");
    EXPECT_EQ(sceneOf(2, 25), "Restaurant2_3");
    Win(1, 2);
    // The special scene of level 2-25 goes with the free pudding: once that is claimed, the level
    // uses the plain scene even though it was never won.
    Data().ClaimFree(ItemType::Pudding);
    EXPECT_EQ(sceneOf(1, 2), "Restaurant1");
    EXPECT_EQ(sceneOf(2, 25), "Restaurant2");
    // Every level must lead to a scene that exists; a missing registration would otherwise show
    // only when someone plays that level.
    for (const LevelData& level : Levels().LoadAllLevels()) {
        EXPECT_TRUE(Scenes().IsRegistered(LevelSelectorController::SceneOf(level))) << level.chapter << "-" << level.id;
    }
}

TEST_F(MenuTest, TheLevelListScrollsToARowThatItShowsWhole) {
    // The row of the level that the list selects as it opens, whether the list was reached from the map or from a won
    // level, early or late in a restaurant.
    struct Case {
        int won;
        bool isFromLevel;
        int selected;
    };
    for (const auto& [won, isFromLevel, selected] : {Case{0, false, 1}, Case{3, false, 4}, Case{9, true, 10},
                                                     Case{9, false, 10}, Case{12, false, 13}, Case{14, true, 15}}) {
        Win(1, won, 2);
        if (isFromLevel) HandOver(1, won, 0, 0);
        OpenRestaurant(1);
        const Node& list = *FindNode("LevelList");
        // Waits at least two seconds, as the glide may not start at once, then until the list
        // rests, but ten at most so that a list that never settles cannot hang the test.
        for (int second = 0; second < 10 && (second < 2 || list.Get<ScrollView>()->IsMoving()); ++second) Pass(1);
        const Rect view = list.WorldRect();
        const Node& slot = *FindNode(fmt::format("Level{}", selected));
        ASSERT_EQ(Levels().currentLevel->id, selected);
        Rect drawn = slot.WorldRect();
        for (const Ref<Graphic>& graphic : FindAll<Graphic>()) {
            const Node* node = &graphic->GetNode();
            while (node && node != &slot) node = node->Parent();
            // The walk up the parents ends at the slot for graphics inside it and at null for all
            // others, so only the slot's own parts widen the area.
            if (node) drawn = drawn.Union(graphic->GetNode().WorldRect());
        }
        const std::string where =
            fmt::format("level {} {} {}", selected, isFromLevel ? "after a win" : "from the map",
                        fmt::join(std::array{drawn.min.y, drawn.max.y, view.min.y, view.max.y}, " "));
        EXPECT_LE(drawn.max.y, view.max.y) << where;
        EXPECT_GE(drawn.min.y, view.min.y) << where;
        MainMenuController::instance->detailPanel->Close();
        Pass(1);
    }
}

TEST_F(MenuTest, TheLevelListOpensWithEveryRowThatItShowsWhole) {
    // The list selects the level after the last one won, in its first, second or third row, in a list of three rows
    // or of six. After a win that brings a key, it shows the key box in its last row while the key flies in, and then
    // comes back to the level.
    enum class After { Win, Loss, FreshStart };
    struct Case {
        int won;
        int times;  // The key of the last level won comes with the last of them.
        After after;
    };
    for (const auto& [won, times, after] :
         {Case{3, 1, After::Win}, Case{3, 1, After::Loss}, Case{3, 1, After::FreshStart}, Case{6, 2, After::Win},
          Case{6, 2, After::Loss}, Case{6, 2, After::FreshStart}, Case{9, 2, After::Win}, Case{9, 2, After::Loss},
          Case{14, 2, After::FreshStart}}) {
        SCOPED_TRACE(fmt::format("level {} won {} times, then a {}", won, times,
                                 std::array{"win", "loss", "fresh start"}[static_cast<int>(after)]));
        Restart();
        Win(1, won, times);
        // A loss gets neither a handover nor a restart, so the list opens on the wins already in
        // memory.
        if (after == After::Win) HandOver(1, won, 0, 0);
        if (after == After::FreshStart) {
            Data().SaveData(false);
            Restart();
        }
        OpenRestaurant(1);
        const ScrollView& list = *FindNode("LevelList")->Get<ScrollView>();
        // The minimum is four seconds here because the list may first visit the key box, and a
        // pause in between must not pass for the end.
        for (int second = 0; second < 10 && (second < 4 || list.IsMoving()); ++second) Pass(1);
        ASSERT_EQ(Levels().currentLevel->id, won + 1);
        EXPECT_THAT(CutLevelRows(), testing::IsEmpty());
        MainMenuController::instance->detailPanel->Close();
        Pass(1);
    }
}

TEST_F(MenuTest, ATapOnALevelBringsADraggedLevelListBackToWholeRows) {
    // Six rows; the list opens on the third to the fifth. Dragged back by less than a row, until the second row is
    // whole at its top edge, its foot cuts the fifth.
    Win(1, 9, 2);
    // The lesson of the booster that comes with level 10 would take the tap.
    for (const int lesson : {ItemType::Double_Coin, ItemType::Double_Coin + 1}) Data().CompleteTutorial(lesson);
    OpenRestaurant(1);
    Pass(2);  // Before the hand comes to point at Play.
    ScrollView& list = *FindNode("LevelList")->Get<ScrollView>();
    // Level4 and Level7 stand one above the other in neighbouring rows. The pitch is the distance
    // between their lower edges, and the gap is the space left between the two cells.
    const float pitch = FindNode("Level4")->WorldRect().min.y - FindNode("Level7")->WorldRect().min.y;
    const float rowGap = FindNode("Level4")->WorldRect().min.y - FindNode("Level7")->WorldRect().max.y;
    const float scale = FindNode("LevelList")->WorldRect().Size().y / FindNode("LevelList")->Size().y;
    // Pitch less gap is the height of one row. The rectangles are in world units and the offset in
    // the list's own, so the distance is divided by the scale.
    list.SetOffset(list.Offset() - (pitch - rowGap) / scale);
    Pass(0.25f);
    // Makes sure that the drag really left a row cut; otherwise the check after the tap would
    // prove nothing.
    ASSERT_THAT(CutLevelRows(), testing::Contains("Level13"));
    TapNode("Level7");
    for (int second = 0; second < 10 && (second < 1 || list.IsMoving()); ++second) Pass(1);
    EXPECT_EQ(Levels().currentLevel->id, 7);
    EXPECT_THAT(CutLevelRows(), testing::IsEmpty());
}

TEST_F(MenuTest, BoostersAreDroppedWithTheirLevelAndSpentByPlay) {
    Win(1, 9, 2);
    Data().AddItem(ItemType::Double_Coin, 2);
    Data().CompleteTutorial(ItemType::Double_Coin);
    LevelSelectorController& list = *OpenRestaurant(1).levelSelectorController;
    TapNode("Booster110000");
    // The booster was chosen for level 10, which the list had selected on opening, so moving to
    // level 9 has to drop it.
    list.SelectLevel(9);
    EXPECT_TRUE(Levels().items.empty());
    TapNode("Booster110000");
    // Selecting the same level again must keep the booster, or the play below would not spend one.
    list.SelectLevel(9);
    list.OnClickPlay();
    // The second click must not start the level again: one booster of two is left, and energy has
    // gone down once.
    list.OnClickPlay();
    Pass(0.5f);
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Double_Coin), 1);
    EXPECT_EQ(Data().Energy(), 4);
}

TEST_F(MenuTest, AFreeBoosterLevelCanAlwaysBeStarted) {
    Win(1, 15, 3);
    Win(2, 18, 2);
    // Marks the booster lessons as seen, so that none of them covers the list and takes the taps.
    for (const int id : ItemBtnController::kBoosters) Data().CompleteTutorial(id + 1);
    services->AdCards().ForceOutcome(AdOutcome::Skip);
    OpenRestaurant(2).levelSelectorController->SelectLevel(19);
    TapNode("PlayWithBooster");
    Pass(1);
    // A skipped video gives no booster, but the ordinary Play button must still be there so the
    // level is not blocked.
    EXPECT_TRUE(FindNode("Play"));

    services->AdCards().ForceOutcome(AdOutcome::Reward);
    OpenRestaurant(2).levelSelectorController->SelectLevel(19);
    TapNode("PlayWithBooster");
    Pass(5);
    EXPECT_EQ(Levels().freeItems.size(), 1u);
    EXPECT_EQ(Data().Energy(), 4);
}

TEST_F(MenuTest, AnEventBoxPaysOnceAndShowsTheNextBlock) {
    // Five wins fill the first block of the event, which makes its key box ready to open.
    for (int id = 1; id <= 5; ++id) EventDataController::Instance().SetLevelState(51, id, 1);
    EnterQuietMenu();
    MainMenuController::instance->eventRestaurants->OpenLevels(51);
    Pass(1);
    EXPECT_FALSE(FindNode("Level6"));
    TapNode("KeyBox");
    Pass(1.5f);
    // Until the claim, a game that is quit would find the box again.
    EXPECT_FALSE(EventDataController::Instance().HasRestaurantRewarded(51, 0));
    TapNode("Claim");
    EXPECT_EQ(Data().GetItemQuantity(ItemType::Second_Chance), 3);
    EXPECT_TRUE(FindNode("Level6"));
    // After the claim the next block appears, and the counter keeps the five wins but now aims at
    // ten.
    EXPECT_EQ(CounterText("KeyBox"), "5/10");
}

TEST_F(MenuTest, AnEventLevelStartsOnlyWhileItIsStillChosen) {
    EnterQuietMenu();
    const int energy = Data().Energy();
    MainMenuController::instance->eventRestaurants->OpenLevels(51);
    Pass(1);
    TapNode("Play");
    // Opening another event while the first level is about to start must cancel that start: the
    // menu stays and no energy is spent.
    MainMenuController::instance->eventRestaurants->OpenLevels(52);
    Pass(3);
    EXPECT_EQ(Scenes().ActiveSceneName(), kMainMenuScene);
    EXPECT_EQ(Data().Energy(), energy);
}

TEST_F(MenuTest, TheTruckNeverTakesIceCreamAway) {
    Data().AddItem(ItemType::IceCream, 20);
    EnterQuietMenu();
    MainMenuController::instance->iceCreamTruck->OnBtnIceCreamCarClick();
    Pass(1);
    TapNode("TutorialTarget");
    EXPECT_EQ(Data().IceCreamDuration(), IceCreamController::ICESCREAM_REPLENISH_TIME);
    // The tap sets the timer to its full length, but a stock of 20 must not be cut down to
    // whatever amount the truck would normally bring.
    EXPECT_EQ(Data().GetItemQuantity(ItemType::IceCream), 20);
}

}  // namespace
}  // namespace game
