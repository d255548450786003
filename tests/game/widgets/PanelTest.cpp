/*
 * Opens small panels with a claim button and checks how they share one stack, the back key and the
 * screen. Opening adds an entry for kinds that are stacked, and closing or destroying a panel
 * takes out its own entry wherever it lies. The later tests cover timing: closing under a stopped
 * clock, reopening halfway through a close, and panels that queue until the screen has been clear
 * for a while.
 */
#include "engine/input/Input.h"
#include "game/widgets/Widgets.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using Place = UIController::Place;

class PrizePanel : public Panel {
public:
    PrizePanel(UIType type, int& claims, AfterClose afterClose = AfterClose::Destroy)
        : Panel(type, afterClose), claims(claims) {}

private:
    void Build() override {
        // Commit yields true just for the first way out taken, so a repeated press adds 0 to the
        // count.
        ui::AddButton(Body(), "Claim", "Claim", [this] { claims += Commit(); });
    }

    // Refers to the fixture's counter, so the count can still be read after the panel is
    // destroyed.
    int& claims;
};

class PanelTest : public support::EngineFixture {
protected:
    Ref<PrizePanel> Open(UIType type) { return OpenPanel<PrizePanel>("Prize", type, claims); }
    void Back(Place place = Place::Menu) {
        // The callback runs only if no open panel takes the key, so the count tells a key that a
        // panel swallowed from one that reached the screen beneath.
        UIController::GoBack(place, [this] { ++backsWithNoPanel; });
    }

    int claims = 0;
    int backsWithNoPanel = 0;
};

TEST_F(PanelTest, EachPanelRemovesItsOwnEntry) {
    const auto quests = Open(UIType::QuestPanel);
    const auto reward = Open(UIType::RewardPanel);
    const auto shop = Open(UIType::ShopPanel);

    UIController::SetCanBack(false);
    // The bottom one of three closes although the back key is blocked. Two entries remain with the
    // shop still on top, so closing does not simply pop the last entry. A second close reports
    // false.
    EXPECT_TRUE(quests->Close());
    EXPECT_FALSE(quests->Close());
    EXPECT_EQ(UIController::StackLenght(), 2);
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::ShopPanel);

    // Destroying the node without closing the panel must also free its entry and its slot, once
    // the frame has run.
    shop->GetNode().Destroy();
    Step();
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::RewardPanel);
    EXPECT_EQ(UIController::Slot(UIType::ShopPanel), nullptr);
    EXPECT_EQ(UIController::Slot(UIType::RewardPanel), reward.Get());
}

TEST_F(PanelTest, OnlyPanelsWithASlotAreStackedWhileTheBackKeyIsBlocked) {
    UIController::SetCanBack(false);
    Open(UIType::PauseGamePanel);
    UIController::PushUitoStack(UIType::ForceQuit);
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::none);

    const auto shop = Open(UIType::ShopPanel);
    // While the block is on, neither a direct pop nor the back key may remove the shop's entry.
    UIController::PopUiOutStack();
    Back();
    EXPECT_TRUE(shop->IsOpen());
    EXPECT_EQ(UIController::StackLenght(), 1);
}

TEST_F(PanelTest, TheBackKeyClosesTheKindsOfItsPlace) {
    const struct {
        UIType type;
        bool onMenu;
        bool inLevel;
    } cases[] = {
        {UIType::LunarDayPackPanel, true, false}, {UIType::ForceQuit, true, false},
        {UIType::ItemMessagePanel, true, true},   {UIType::WinGamePanel, false, true},
        {UIType::EventRewardPanel, false, false}, {UIType::CollectHeartPanel, false, false},
    };
    for (const auto& row : cases) {
        for (const Place place : {Place::Menu, Place::Level}) {
            // Each place gets a fresh panel. The first row's panel, for instance, closes on the
            // menu but stays open in a level.
            const auto panel = Open(row.type);
            Back(place);
            EXPECT_EQ(!panel->IsOpen(), place == Place::Menu ? row.onMenu : row.inLevel) << static_cast<int>(row.type);
            // Clears away a panel that the key left open, so the next round starts with none.
            panel->Close();
        }
    }
    // Even the kinds that the key closes in neither place have swallowed it.
    EXPECT_EQ(backsWithNoPanel, 0);
    Back();
    EXPECT_EQ(backsWithNoPanel, 1);
}

TEST_F(PanelTest, TheBackKeyOpensNothingOverAPanelOffTheStack) {
    // A gift that only claiming closes keeps off the stack. The back key opens nothing over it, on the menu or in a
    // level, until it has begun to leave.
    const auto gift = Open(UIType::none);
    for (const Place place : {Place::Menu, Place::Level}) Back(place);
    EXPECT_EQ(backsWithNoPanel, 0);
    EXPECT_TRUE(gift->IsOpen());

    gift->Close();
    // No frame runs after the close: a panel that has begun to leave stops holding the key at
    // once.
    Back();
    EXPECT_EQ(backsWithNoPanel, 1);
}

TEST_F(PanelTest, TwoOfOneKindCloseOneAtATime) {
    const auto first = Open(UIType::RewardPanel);
    const auto second = Open(UIType::RewardPanel);
    Back();
    EXPECT_TRUE(first->IsOpen());
    EXPECT_FALSE(second->IsOpen());
    Back();
    EXPECT_FALSE(first->IsOpen());
}

TEST_F(PanelTest, AWayOutActsOnceUnlessItIsTakenBack) {
    const auto panel = Open(UIType::RewardPanel);
    Run(0.4f);
    // The middle of the screen hits the claim button. The first tap commits the panel, after which
    // the second tap and the back key do nothing until the commitment is taken back.
    Tap({});
    Tap({});
    Back();
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(panel->IsOpen());

    panel->Uncommit();
    Tap({});
    EXPECT_EQ(claims, 2);
}

TEST_F(PanelTest, ItClosesWhileTheGameIsFrozen) {
    Time::SetScale(0);
    const auto panel = Open(UIType::PauseGamePanel);
    int calls = 0;
    panel->Close([&] { ++calls; });
    // The callback comes between 0.1 and 0.3 seconds after the close although the time scale is 0,
    // so the disappearance cannot depend on scaled time.
    Run(0.1f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(panel);
}

TEST_F(PanelTest, ItCoversEveryShapeOfScreenAndEveryEarlierPanel) {
    // Added before the shop but opened after it, so its shade must come out in front by order of
    // opening, not of creation.
    PrizePanel& kept = AddPanel<PrizePanel>(*root, "Kept", UIType::SettingPanel, claims, Panel::AfterClose::Hide);
    Open(UIType::ShopPanel);
    kept.Open();
    // One wide screen and one of 4:3, each with a point close to its corner, where a shade of
    // fixed size could fall short.
    for (const auto& [pixels, corner] : {std::pair<Vec2, Vec2>{{2100, 900}, {12.5, 5.3}}, {{800, 600}, {9.5, 7.1}}}) {
        app->SetScreenPixels(pixels);
        EXPECT_EQ(app->GetInput().HitTest(corner), &kept.GetPopup().Shade());
    }
}

TEST_F(PanelTest, AKeptPanelCanReopenBeforeItHasDisappeared) {
    PrizePanel& kept = AddPanel<PrizePanel>(*root, "Kept", UIType::SettingPanel, claims, Panel::AfterClose::Hide);
    kept.Open();
    kept.Close();
    // One frame into the close, the panel is still disappearing. The hide under way must not take
    // the reopened panel with it, and the stack must hold it once.
    Step();
    kept.Open();
    Run(0.5f);
    Tap({});
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(UIController::StackLenght(), 1);
}

TEST_F(PanelTest, WhatOpensByItselfWaitsUntilNoPanelShowsAndComesInTheOrderItAsked) {
    struct Waiter : Component {};
    Waiter& owner = root->AddChild("Waiter").Add<Waiter>();
    const auto first = Open(UIType::DailyRewardPanel);
    std::vector<Ref<PrizePanel>> later;
    for (const UIType type : {UIType::ChrismateEventPanel, UIType::LevelUpPanel}) {
        OpenInTurn(owner, [this, type, &later] { later.push_back(Open(type)); });
    }
    Run(1);
    EXPECT_TRUE(later.empty());

    first->Close();
    Run(0.1f);
    EXPECT_TRUE(later.empty()) << "not while the first is still disappearing";
    Run(0.5f);
    EXPECT_TRUE(later.empty()) << "not the moment it is gone, when the player may be tapping on what lay beneath it";
    // A press while the menu rests, as on a button beneath, makes it rest again.
    Tap({0, 0});
    // Counted from the tap, 0.8 seconds is too short a rest and 1.2 is enough.
    Run(0.8f);
    EXPECT_TRUE(later.empty());
    Run(0.4f);
    ASSERT_EQ(later.size(), 1U);
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::ChrismateEventPanel);

    later[0]->Close();
    // The second request does not follow straight on: it waits out a rest of its own after this
    // close.
    Run(0.3f);
    EXPECT_EQ(later.size(), 1U);
    Run(1);
    ASSERT_EQ(later.size(), 2U);
    EXPECT_EQ(UIController::StackLenght(), 1);
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::LevelUpPanel);

    later[1]->Close();
    Run(0.3f);
    bool opened = false;
    OpenInTurn(owner, [&opened] { opened = true; });
    // With nothing else queued, the callback runs inside the call itself, before another frame.
    EXPECT_TRUE(opened) << "at once on a clear screen";
}

}  // namespace
}  // namespace game
