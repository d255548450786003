/*
 * Registers the pages of the seasonal events, the offers around them and the daily and free
 * currency panels. Most pages are playtest scripts: InSeason puts a common save state in front,
 * then the page's own settings, opens the menu and appends the page's taps. The last two pages
 * open their panel directly in an empty scene instead.
 */
#include <fmt/format.h>

#include "game/events/videos/FreeCoinPanelController.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

/// A script that starts ten days before Christmas, with every event under way.
std::string InSeason(std::string_view setUp, std::string_view taps) {
    std::string script = "time 2026-12-15T10:00:00+01:00\nprogress 2-8\n";
    for (const char* event : {"EventPass", "ChristmasNight", "CollectHeart", "OrangeHarvest", "LuckySpin"}) {
        script += fmt::format("pref HasShow{} 1\n", event);
    }
    for (const char* prefix : {"ep", "cn", "ch", "oh"}) script += fmt::format("pref {}_hash 850800000.0\n", prefix);
    script += "pref lp_FirstTutorial 1\npref oh_CountLevelLose 2\npref RewardFirstly 1\n";
    // The page's settings follow the common ones, so a page can set the same key again, and they
    // come before the menu opens. The script is passed as an argument and not as the format, so
    // the braces of JSON in the taps are copied as they are.
    return fmt::format("{}{}\nmenu\n{}\nwait 1.5", script, setUp, taps);
}

const Gallery::Pages pages([](Gallery& gallery) {
    const auto add = [&gallery](const std::string& name, std::string_view setUp, const std::string& taps) {
        gallery.AddScript("events/" + name, InSeason(setUp, taps));
    };
    // Ends with a line break because further taps are appended to it.
    const std::string openPass = "tap EventPass\nwait 1\n";
    const std::string openNight = "tap ChristmasNight\n";

    add("buttons", "pref oh_CountLevelPlay 2\npref ch_CountLevelPlay 3", "");
    add("pass", "pref ep_CountLevelPlay 10\npref level_reward 3\npref free_item_status_0 2", openPass);
    add("pass_rules", "", openPass + "tap Info");
    add("pass_offer", "", openPass + "tap GoldPass");
    add("night", "pref cn_CountLevelPlay 3\npref cn_level_reward 1\npref cn_BuyPack 1", openNight);
    add("night_complete", "pref cn_CountLevelPlay 200\npref cn_BuyPack 1\npref cn_PassRw_29 1", openNight);
    add("hearts_rules", "", "tap CollectHeart");
    add("hearts",
        "pref HasOpenCollectHeartFirst 1\npref ch_CountLevelPlay 15\npref ch_level_reward 2\n"
        "pref ch_vip_item_status_0 2\npref ch_vip_item_status_1 2",
        "tap CollectHeart");
    add("hearts_chest", "pref HasOpenCollectHeartFirst 1\npref ch_CountLevelPlay 900\npref ch_level_reward 19",
        "tap CollectHeart\nuntil tappable RewardPanel/Claim\nwait 0.5\ntap RewardPanel/Claim\nwait 1");
    add("harvest", "pref oh_CountLevelPlay 6\npref of_claimReward 1", "tap OrangeHarvest\nwait 1\ntap Box1");
    add("harvest_watering", "pref oh_CountLevelPlay 16\npref of_claimReward 2", "tap OrangeHarvest\nwait 2");
    add("spin", "", "tap LuckySpin");
    // One day after the date that InSeason sets, so the reset still lies ahead; the two dates have
    // to move together.
    add("spin_used", "pref TimeLineResetFreeSpin \"2026/12/16\"", "tap LuckySpin");
    add("ladder", "pref ads_reward_day 349\npref received_ads_progress 2", "tap VideoLadder");
    add("christmas_packs", "pref christmas_pack_1 1", "tap ChristmasEvent");
    add("shop_tiles", "", "tap Shop");

    // The longer scripts grow from this one: introduction goes on from the win panel, and
    // first_hint goes on from introduction.
    const std::string win = "level 2-8\nautoplay\nuntil tappable WinPanel/Continue\n";
    const std::string introduction = win + "tap WinPanel/Continue\nuntil shown EventPassTutorial\n";
    // Sets HasShowEventPass back to 0 after InSeason has set it to 1, which works only because
    // these lines come later in the script.
    constexpr const char* kUnseen = "pref HasShowEventPass 0\npref HasShowNoelDay 1\nsave xp 20000\nads none";
    add("introduction", kUnseen, introduction);
    add("first_hint", kUnseen, introduction + "wait 1\ntap TutorialTarget");
    add("win", "", win + "wait 2");
    // The line break opens the second literal, since inside the raw one it would stay a backslash
    // and an n.
    add("loss", "ads none",
        R"(level 2-8 {"limitType": [1, 1, 1], "limit": [10, 10, 10], "conditionType": [0, 0, 0]})"
        "\nuntil tappable Claim\ntap Claim\nuntil tappable Close\ntap Close\nuntil tappable Replay\nwait 1");
    // Goes past InSeason, so it has neither the fixed date nor the event settings, and it spells
    // out its own "events/" prefix.
    gallery.AddScript("events/daily", "progress 2-3\npref received_progress 2\nuntil shown DailyRewardPanel\nwait 1.5");
    using Currency = game::FreeCoinPanelController::Currency;
    for (const Currency currency : {Currency::Gold, Currency::Ruby}) {
        // The currency is an argument of the panel, so each page captures its own by value; the
        // loop is over when the page runs.
        gallery.Add(currency == Currency::Gold ? "events/free_coin" : "events/free_ruby", [currency](Session& session) {
            game::ui::AddPicture(session.StartEmpty().AddCanvas("Scenery"), "backdrops/login/scene");
            game::OpenPanel<game::FreeCoinPanelController>("FreeCoinPanel", 350, currency);
            session.Wait(1);
        });
    }
});

}  // namespace
}  // namespace playtest
