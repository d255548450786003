/*
 * Registers the pages of the shop, the packs, the holiday offers and the piggy bank. AddPage opens
 * something over the map and AddLevelPage over a running level, both for a player at 2-10.
 * AddHolidayPage moves the clock into a holiday's window before the player's progress is made.
 * Offers that run on a timer get their stamps or deadlines just before their panel opens, so that
 * it finds them running.
 */
#include "game/data/DataController.h"
#include "game/level/offers/GamePlayBuyRuby.h"
#include "game/shop/ShopGamePlayController.h"
#include "game/shop/holidays/HolidayPackController.h"
#include "game/shop/holidays/HolidayPackPanelController.h"
#include "game/shop/noads/NoAdsBtnController.h"
#include "game/shop/packs/PackPanelController.h"
#include "game/shop/packs/PreOrderGiftController.h"
#include "game/shop/packs/StarterPackController.h"
#include "game/shop/piggy/PiggyBankBtnController.h"
#include "playtest/LevelEntry.h"
#include "playtest/Progress.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kDay = 24 * 3600;

// A float, as the offers' stamps are saved with SetFloat. Near 1.7 billion a float moves in steps
// of 128 seconds, so the stamp can be about a minute off.
float Now() {
    return static_cast<float>(DataController::UtcStamp());
}

/// A page of whatever `open` shows over the map of a player in the second restaurant, where the offers open in play.
void AddPage(Gallery& gallery, const std::string& name, const Gallery::Staging& open) {
    gallery.Add("shop/" + name, [open](Session& session) {
        RunScript(session, "progress 2-10\nmenu");
        open(session);
        session.Wait(1);
    });
}

/// The same over a level of that player, where the in-level offers open.
void AddLevelPage(Gallery& gallery, const std::string& name, const Action& open) {
    gallery.Add("shop/" + name, [open](Session& session) {
        // The level is chosen and its hints silenced before it is entered, and four seconds pass
        // before the offer opens over it.
        ChooseLevel(session, {2, 10});
        SilenceHints();
        EnterLevel(session);
        session.Wait(4);
        open();
        session.Wait(1);
    });
}

void AddShopPages(Gallery& gallery) {
    int tab = 0;
    for (const char* name : {"packages", "boosters", "rubies"}) {
        // Each page captures its own number: packages 1, boosters 2, rubies 3. The order of the
        // names therefore matters, and the 3 used below is the rubies' tab.
        AddPage(gallery, name, [tab = ++tab](Session&) { ShopController::OpenShopPanel(tab); });
    }
    AddPage(gallery, "rubies_all", [](Session&) { ShopController::OpenShopPanel(3).OnShowMore(); });
    AddLevelPage(gallery, "in_level", [] { ShopGamePlayController::OpenShopPanel(3); });
    AddLevelPage(gallery, "in_level_small", [] { OpenPanel<GamePlayBuyRuby>("BuyRubyPanel"); });
    AddPage(gallery, "no_ads", [](Session&) { NoAdsBtnController::OnClickShowNoAdsPanel(); });
}

/// A holiday's panel over the map on the second day of its window, with the offers timed from that day as in play.
void AddHolidayPage(Gallery& gallery, const Holiday& holiday) {
    // The holiday is captured by reference, so it has to last as long as its page.
    gallery.Add(fmt::format("shop/holidays/{}", holiday.look.theme), [&holiday](Session& session) {
        // The windows are read from the game's tables; the player's progress and offers are then timed from that day.
        double windowStart = 0;
        // Fills in windowStart, which the next line reads.
        session.SetUp([&holiday, &windowStart] { windowStart = holiday.WindowStart(); });
        // One day, 86400 seconds, past the start. The clock is set before the script, so that the
        // progress is made on that day.
        session.Clock().Set(DataController::ConvertFromUnixTime(windowStart + kDay));
        RunScript(session, "progress 2-10\nmenu");
        holiday.StartDeadline();
        OpenPanel<HolidayPackPanelController>("HolidayPanel", holiday, nullptr);
        session.Wait(1);
    });
}

void AddPackPages(Gallery& gallery) {
    for (int slot = 0; slot < SalePack::kSlots; ++slot) {
        AddPage(gallery, fmt::format("packs/sale{}", slot + 1), [slot](Session&) {
            // The levels repeat over the slots: if there were 3 levels, slot 4 would take level 1.
            // Slots count from 0, the page names from 1.
            const SalePack pack{slot, slot % SalePack::kLevels};
            Prefs().SetFloat(pack.StampKey(), Now());
            OpenPanel<PackPanelController>("SalePackPanel", pack);
        });
    }
    AddPage(gallery, "packs/starter80", [](Session&) { StarterPackController::StartOffer(); });
    AddPage(gallery, "packs/starter90", [](Session&) {
        // Puts the start of the offer 2.5 days, or 216000 seconds, into the past, where the page
        // above starts a fresh one.
        Prefs().SetFloat(StarterPackController::STARTER_PACK_HASH, Now() - 2.5f * kDay);
        StarterPackController::OpenPackPanel();
    });
    AddPage(gallery, "packs/pre_order", [](Session&) { OpenPanel<PreOrderGiftController>("PreOrderPanel"); });
    for (const Holiday& holiday : Holiday::All()) AddHolidayPage(gallery, holiday);
}

void OpenPiggyBank(int level) {
    DataController& data = DataController::Instance();
    // Set first, so that CurrentPbStorage below is read with this level in place.
    data.SetPbLevel(level);
    // Multiplied before it is divided, as whole numbers would lose the share: with 6 levels and a
    // storage of 600, level 2 gets 1200 / 6 = 200, while 2 / 6 alone is 0. The last level fills
    // the storage.
    data.SetPbRuby(data.CurrentPbStorage() * level / static_cast<int>(DataController::pbStorageMilestone.size()));
    data.SetPbTimeDuration(7200);
    // The bank's stamp is in local time, unlike the packs' stamps, which come from UtcStamp.
    data.SetPbTimeStamp(DataController::LocalStamp());
    PiggyBankBtnController::OnForceClickPiggyBankBtn();
}

void AddPiggyPages(Gallery& gallery) {
    // Levels count from 1, so the last one equals the number of milestones.
    for (int level = 1; level <= std::ssize(DataController::pbStorageMilestone); ++level) {
        AddPage(gallery, fmt::format("piggy/level{}", level), [level](Session&) { OpenPiggyBank(level); });
    }
    const auto afterTap = [&gallery](const std::string& name, const char* button, float seconds) {
        // AddPage waits one more second after these steps, so "rules" is pictured a second after
        // its tap.
        AddPage(gallery, "piggy/" + name, [=](Session& session) {
            OpenPiggyBank(6);
            session.Wait(1);
            session.Tap(button);
            session.Wait(seconds);
        });
    };
    afterTap("rules", "Info", 0);
    // The same tap as "broken", pictured 0.8 seconds earlier.
    afterTap("hammer", "Take", 1.6f);
    afterTap("broken", "Take", 2.4f);
}

const Gallery::Pages pages([](Gallery& gallery) {
    AddShopPages(gallery);
    AddPackPages(gallery);
    AddPiggyPages(gallery);
});

}  // namespace
}  // namespace playtest
