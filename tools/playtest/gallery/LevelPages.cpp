/*
 * Registers the pages of a level: play in progress, the offers and panels that interrupt it, and
 * its results. Most pages are staged in code: Choose prepares the save and rewrites the level's
 * rules, EnterLevel starts it, and helpers then set gold, guests or the clock directly instead of
 * playing towards them. Changes to the rules belong between choosing and entering. The first-play
 * hints and the pause pages are scripts instead.
 */
#include "game/config/ItemType.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/data/EventDataController.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/offers/EndGameItemPanel.h"
#include "game/level/offers/GamePlayBuyItemPanelController.h"
#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/level/panels/QuitPanelController.h"
#include "playtest/LevelEntry.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kCoffee = 1000;

// The defaults ask for 140 gold against the clock, with no condition, so a page names only what
// differs. The combo page fills the fields by position, so their order matters.
struct Rules {
    ObjectiveCode objective = ObjectiveCode::Gold;
    int amount = 140;
    LimitCode limit = LimitCode::Seconds;
    ConditionCode condition = ConditionCode::None;
};

/// The last level of the first restaurant, revisited by a player who has every item.
LevelData& Choose(Session& session, const Rules& rules = {}) {
    // A reference, so the changes below reach the level that is entered afterwards.
    LevelData& level = ChooseLevel(session, {1, 15});
    SilenceHints();
    AdvanceSaveTo({3, 1});
    DataController& data = DataController::Instance();
    // Follows AdvanceSaveTo, which moves the save on to 3-1, beyond this level; the other way
    // round, the advance could overwrite the state set here.
    data.SetLevelState(1, 15, 0);
    data.SetPbRuby(data.CurrentPbStorage());
    data.SetRuby(42);
    for (const int item : {ItemType::Double_Coin, ItemType::Instant_Cook, ItemType::Pudding}) data.AddItem(item, 3);
    level.key = 1;
    // Only entry 0 of each list is rewritten, so the other difficulties keep their own rules.
    level.objectiveType[0] = rules.objective;
    level.objective[0] = rules.amount;
    level.limitType[0] = rules.limit;
    level.conditionType[0] = rules.condition;
    // Widely spaced arrivals leave the seats to the guests that FillSeats spawns itself.
    level.customerIntervals[0] = 60;
    return level;
}

void Enter(Session& session, const Rules& rules = {}) {
    Choose(session, rules);
    EnterLevel(session);
}

// Needs an entered level, as it uses the customer factory and the kitchen's machines. It takes 7
// seconds of play, which a page has to allow for when it sets the clock. The lowered waiting times
// give the guests different moods to show.
void FillSeats(Session& session) {
    session.Tap("Bread");
    CustomerFactory& customers = *CustomerFactory::instance;
    customers.SpawnGuest({.seat = 0, .skin = 101, .foodOrders = {1105, kCoffee}});
    customers.SpawnGuest({.seat = 1, .skin = 104, .foodOrders = {1165}, .waitTimePercent = 0.55f});
    customers.SpawnGuest({.seat = 2, .skin = 107, .foodOrders = {kCoffee, 1115, 1130}});
    customers.SpawnGuest({.seat = 3, .skin = 102, .foodOrders = {1100, kCoffee}, .waitTimePercent = 0.35f});
    session.Wait(6);
    session.Tap("Toaster1");
    session.Tap("Bread");
    session.Wait(1);
}

void Earn(int gold) {
    CurrentGame().IncreaseGold(gold, false);
    CurrentGame().ScaleObjecttiveIcon();
}

// Waits for the node to exist and then a little longer, so that the panel has time to finish
// opening before the picture.
void WaitFor(Session& session, const char* name, float thenSeconds = 1) {
    session.WaitUntil([&] { return FindNode(name) != nullptr; }, name);
    session.Wait(thenSeconds);
}

// Sets the clock far beyond the limit but does not let the game run, so a caller can still change
// other things before it waits for the panel.
void RunOutOfTime() {
    CurrentGame().playTime = 1000;
}

void Offer(Session& session, int item, const Rules& rules) {
    Enter(session, rules);
    // The offer_gift page leaves this call out and gets FreeItemPanel; here ContinueOffer is the
    // panel to wait for.
    DataController::Instance().ClaimFree(item);
    // Leaves the goal just out of reach: 140 * 4 / 5 is 112. The multiplication has to come first,
    // since 4 / 5 alone is 0 in whole numbers.
    Earn(rules.amount * 4 / 5);
    // Guests are waiting on their orders when the time runs out.
    FillSeats(session);
    RunOutOfTime();
    // The clock alone would not end a level that is limited by customers, so their number is
    // brought to the limit as well.
    CurrentGame().totalServerCustomer = CurrentGame().levelData.Limit();
    // Burning food breaks the NoBurn condition, so callers that offer a second chance also pass
    // that condition in their rules.
    if (item == ItemType::Second_Chance) CurrentGame().OnFoodBurned(kCoffee);
    WaitFor(session, "ContinueOffer");
}

void AddPlayPages(Gallery& gallery) {
    gallery.Add("level/goal", [](Session& session) {
        Enter(session, {.condition = ConditionCode::NoBurn});
        session.Wait(1.5f);
    });
    gallery.Add("level/busy", [](Session& session) {
        Choose(session, {.condition = ConditionCode::NoToss});
        // These items are added between choosing and entering the level, which is why this page
        // does not use Enter.
        for (const int item : {ItemType::Anti_OverCook, ItemType::Double_Coin})
            LevelDataController::Instance().AddItem(item);
        EnterLevel(session);
        Earn(86);
        FillSeats(session);
    });
    gallery.Add("level/combo", [](Session& session) {
        Enter(session, {ObjectiveCode::Hearts, 8, LimitCode::Customers, ConditionCode::NoUnserved});
        FillSeats(session);
        // The guests from FillSeats have ordered these: 1165 is all that seat 1 wants, and coffee
        // and 1115 are both on seat 2's order. The short waits keep the servings close together
        // for the combo.
        for (const int dish : {1165, kCoffee, 1115}) {
            ServeFresh(dish, CurrentGame().GetNode());
            session.Wait(0.45f);
        }
    });
    gallery.Add("level/pudding", [](Session& session) {
        Enter(session);
        Earn(152);
        FillSeats(session);
        session.Tap("Pudding");
        session.Wait(3);
    });
    const char* hints[] = {"characterTut", "orderTut", "breadTut", "breadMachineTut", "jamTut", "sandwichJamTut"};
    std::string script;
    for (const std::string hint : hints) {
        // The script grows with each hint, and the page is added before the tap that dismisses its
        // hint. The page for orderTut thus taps characterTut away, waits for orderTut and stops
        // there.
        script += "until shown " + hint + "\nwait 1\n";
        gallery.AddScript("level/first_play_" + hint, script);
        script += "tap TutorialTarget\n";
    }
}

void AddOfferPages(Gallery& gallery) {
    gallery.Add("level/offer_gift", [](Session& session) {
        Enter(session);
        session.Wait(4);
        RunOutOfTime();
        WaitFor(session, "FreeItemPanel");
    });
    gallery.Add("level/offer_time", [](Session& session) { Offer(session, ItemType::Add_Seconds, {}); });
    gallery.Add("level/offer_customers",
                [](Session& session) { Offer(session, ItemType::Add_Customers, {.limit = LimitCode::Customers}); });
    gallery.Add("level/offer_second_chance", [](Session& session) {
        ChooseLevel(session, {});
        // Added before Offer, which runs straight through to the panel and leaves no later chance.
        // The level chosen above gives way to the one that Offer chooses.
        DataController::Instance().AddItem(ItemType::Second_Chance, 3);
        Offer(session, ItemType::Second_Chance, {.condition = ConditionCode::NoBurn});
    });
    const std::pair<const char*, Action> panels[] = {
        {"level/use_item",
         [] {
             DataController::Instance().AddItem(ItemType::Add_Seconds, 2);
             CurrentGame().itemPanel->UseItem(ItemType::Add_Seconds);
         }},
        {"level/buy_item", [] { GamePlayBuyItemPanelController::Spawn(ItemType::Instant_Cook); }},
        {"level/buy_rubies", GamePlayBuyRuby::Spawn},
        {"level/quit_game", [] { OpenPanel<QuitPanelController>("QuitPanel"); }},
    };
    for (const auto& panel : panels) {
        // Copies the action, since the array of panels is gone by the time the page runs.
        gallery.Add(panel.first, [open = panel.second](Session& session) {
            Enter(session);
            session.Wait(4);
            open();
            session.Wait(1);
        });
    }
    const std::string paused = "progress 2-10\nitem 110000 2\nitem 120000 4\nlevel 1-12\nwait 4\ntap Pause\nwait 1\n";
    gallery.AddScript("level/pause", paused + "tap Booster120000\nwait 1");
    gallery.AddScript("level/pause_quit", paused + "tap Quit\nwait 1");
}

void AddResultPages(Gallery& gallery) {
    for (const bool withPiggy : {false, true}) {
        gallery.Add(withPiggy ? "level/win_piggy" : "level/win", [withPiggy](Session& session) {
            Enter(session);
            // Comes after Enter, because Choose has set this amount to the full storage.
            if (withPiggy) DataController::Instance().SetPbRuby(0);
            // More than the goal of 140, so the level is won when the time runs out.
            Earn(164);
            session.Wait(4);
            RunOutOfTime();
            WaitFor(session, "WinPanel", withPiggy ? 2.45f : 3);
        });
    }
    gallery.Add("level/lose", [](Session& session) {
        Offer(session, ItemType::Second_Chance, {.condition = ConditionCode::NoBurn});
        // Turns down the second chance that Offer has brought up, which leads on to the lost
        // level's panel.
        session.Tap("Close");
        WaitFor(session, "LosePanel", 3);
    });
    for (const bool isWon : {true, false}) {
        gallery.Add(isWon ? "level/event_win" : "level/event_lose", [isWon](Session& session) {
            LevelData& level = ChooseLevel(session, {kFirstEventChapter, 3});
            SilenceHints();
            level.limitType[0] = LimitCode::Seconds;
            // With a limit of one second the lost page only has to wait, while the won page
            // completes the level right after entering it.
            level.limit[0] = 1;
            // Marks the two levels before this one, so that the strip shows some progress leading
            // up to level 3.
            for (const int id : {1, 2}) EventDataController::Instance().SetLevelState(kFirstEventChapter, id, 1);
            EnterLevel(session);
            CurrentGame().itemUsed = 3;
            if (isWon) CurrentGame().OnClickCompleteLevel();
            WaitFor(session, "LevelStrip", 3);
        });
    }
}

const Gallery::Pages pages([](Gallery& gallery) {
    AddPlayPages(gallery);
    AddOfferPages(gallery);
    AddResultPages(gallery);
});

}  // namespace
}  // namespace playtest
