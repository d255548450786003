/*
 * Registers pages that show the shared widgets by themselves, with made-up values and no game
 * running behind them. Each Show function fills a fresh scene, mostly through AddPage, which opens
 * a popup over a backdrop. The table at the end pairs page names with these functions and runs
 * them alike: an empty scene, the function, then a wait of 1.5 seconds. ShowTimers differs in that
 * it takes its longest times from the game's tables where it can, and works out the widest texts
 * from them with WidestTimes.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Atlas.h"
#include "game/config/ItemType.h"
#include "game/events/Calendar.h"
#include "game/events/EventWidgets.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/OfferTime.h"
#include "game/shop/PackLayout.h"
#include "game/widgets/Widgets.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;
using ui::Hue;

// Fifteen rewards, whose order shows on the pages: ShowRewards gives out the cells' states by
// place, and ShowList takes the place as the day. ShowList's bars run to 15 and so rely on this
// count.
constexpr int kRewards[] = {ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                            ItemType::AutoServe,     ItemType::Pudding,     ItemType::IceCream,
                            ItemType::Add_Customers, ItemType::Add_Seconds, ItemType::Second_Chance,
                            RewardId::kGold,         RewardId::kRuby,       RewardId::kUnlimitedEnergy,
                            RewardId::kEnergyCap,    RewardId::kFirstSkin,  RewardId::kSecondSkin};

// For widgets that are handed an action where nothing should happen on a tap.
void DoNothing() {}

// Needs a scene to be there already, which StartEmpty sees to before a Show function runs.
Node& AddHarbour() {
    Node& canvas = ui::FrontScene().AddCanvas("Canvas");
    ui::AddPicture(canvas, "backdrops/login/scene");
    return canvas;
}

Node& AddPage() {
    ui::Popup& popup = ui::AddPopup(AddHarbour(), "Page");
    // The popup is told to appear while its body is still empty; the callers fill the body in the
    // same call.
    popup.Appear();
    return popup.Body();
}

void ShowControls() {
    Node& page = ui::AddFrame(AddPage(), {.size = {1800, 0}, .onClose = DoNothing}).Content();
    // Ten buttons in five columns make two full rows.
    Node& buttons = ui::AddGrid(page, 5, 14);
    ui::AddButton(buttons, "Continue", Loc("common.continue"), {});
    ui::AddButton(buttons, "Cancel", Loc("common.cancel"), {}, {.hue = Hue::Red});
    ui::AddButton(buttons, "Retry", Loc("common.retry"), {}, {.hue = Hue::Teal, .icon = "icons/replay"});
    ui::AddVideoButton(buttons, "Free", Loc("common.free"), {});
    ui::AddPriceButton(buttons, "Price", "icons/ruby", 120, {});
    ui::AddButton(buttons, "Upgrade", Loc("common.upgrade"), {}, {.hue = Hue::Blue});
    ui::AddButton(buttons, "Unlock", Loc("common.unlock"), {}, {.hue = Hue::Violet});
    ui::AddButton(buttons, "Later", Loc("common.later"), {}, {.hue = Hue::Cream, .size = {220, ui::kLeastTapSize}});
    // This one and the dear price are switched off, to show how a plain button and a price look
    // when they cannot be tapped.
    ui::AddButton(buttons, "Claim", Loc("common.claim"), {}).SetInteractable(false);
    ui::AddPriceButton(buttons, "Dear", "icons/gold", 12500, {}).SetInteractable(false);

    Node& round = ui::AddRow(page, 40);
    // The icon's path serves as the button's name too.
    for (const char* icon : {"icons/pause", "icons/gear", "icons/home"}) ui::AddRoundButton(round, icon, icon, {});
    // A badge hangs on the button's node. This one carries a number of two digits, and the next is
    // shown without a count.
    ui::AddBadge(ui::AddIconButton(round, "Shop", "icons/shop", Loc("common.buy"), {}).GetNode()).SetCount(12);
    ui::AddBadge(ui::AddIconButton(round, "Gift", "icons/gift", Loc("common.reward"), {}).GetNode()).SetShown(true);
    for (const bool isOn : {true, false}) ui::AddSwitch(round, "Switch", isOn, {});
    ui::AddTag(round, Loc("common.new"));

    // The last tab has no icon, so both kinds stand side by side.
    ui::AddTabs(page,
                {{"Gold", Loc("common.gold"), "icons/gold"},
                 {"Rubies", Loc("common.rubies"), "icons/ruby"},
                 {"Energy", Loc("common.energy")}},
                {});
    Node& counters = ui::AddRow(page);
    ui::AddCounter(counters, "Gold", "icons/gold", DoNothing).SetValue(128450);
    ui::AddCounter(counters, "Keys", "icons/key", {}, 220).SetValue(42);
    // Each countdown reads a constant, so it stands still and the picture comes out the same each
    // time. 18420 seconds are 5 hours and 7 minutes; 200000 are 2 days, 7 hours, 33 minutes and 20
    // seconds, so one lies under a day and one over.
    for (const double seconds : {18420, 200000}) ui::AddCountdown(counters, [seconds] { return seconds; });
    ui::AddAmount(counters, "icons/experience", "+30");

    Node& bars = ui::AddRow(page, 40);
    // 86 of 140 fills about three fifths, and 1 of 50 leaves the next bar nearly empty.
    ui::AddProgressBar(bars, {.icon = "icons/gold"}).SetProgress(86, 140);
    ui::AddProgressBar(bars, {.size = {400, 44}, .hue = Hue::Gold}).SetProgress(1, 50);
    ui::AddProgressBar(bars, {.size = {400, 32}, .hue = Hue::Violet}).SetValue(1);
}

void ShowRewards() {
    Node& page = ui::AddFrame(AddPage(), {.size = {1860, 0}, .sprite = "ui/panel_teal"}).Content();
    Node& grid = ui::AddGrid(page, 3, 10);
    int count = 0;
    for (const int id : kRewards) {
        const ItemLook look(id);
        Node& row = ui::AddRow(grid, 10);
        // The states go round in fours: the first reward gets state 0, the fourth state 3 and the
        // fifth state 0 again. This relies on the states being numbered 0 to 3. With fifteen
        // rewards, states 0 to 2 come up four times and state 3 three times.
        const auto state = static_cast<ui::RewardCell::State>(count++ % 4);
        // Gold alone gets an amount of four digits.
        ui::AddRewardCell(row, id, id == RewardId::kGold ? 2500 : 30, 150).SetState(state);
        Node& texts = ui::AddColumn(row, 0);
        // The name and the description get boxes of a fixed size, so a text too long for its box
        // shows up here.
        ui::AddLabel(texts, look.Name(), ui::Aligned(ui::kBody, anchor::kLeft), {400, 48});
        ui::AddLabel(texts, look.Description(), ui::Aligned(ui::kNote, anchor::kTopLeft), {400, 108});
    }
}

void ShowResult() {
    ui::Frame& frame = ui::AddFrame(AddPage(), {.title = Loc("common.completed"), .size = {800, 0}, .spacing = 16});
    // The row is anchored at the bottom, so that the larger star in the middle stands on the same
    // line as its neighbours.
    Node& stars = ui::AddRow(frame.Content(), 10, {}, anchor::kBottom);
    ui::AddIcon(stars, "icons/star", 140);
    ui::AddIcon(stars, "icons/star", 180);
    ui::AddIcon(stars, "icons/star_empty", 140);
    ui::AddStatRow(frame.Content(), "icons/gold", Loc("common.gold"), "+164");
    ui::AddStatRow(frame.Content(), "icons/heart", Loc("common.hearts"), 7);
    ui::AddStatRow(frame.Content(), "icons/experience", Loc("common.experience"), "+12");
    ui::AddVideoButton(frame.Footer(), "Double", "x2", {});
    ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), {});
    ui::ThrowConfetti();
}

void ShowQuestion() {
    const ItemLook item(ItemType::Pudding);
    ui::AddDialog(AddPage(), {.title = item.Name(),
                              .icon = item.Icon(),
                              .message = item.Description(),
                              .onClose = DoNothing,
                              .onNo = DoNothing,
                              .onYes = DoNothing});
}

void ShowList() {
    const ui::FrameOptions options{
        .title = Loc("common.reward"), .size = {1300, 0}, .onClose = DoNothing, .ribbon = Hue::Teal};
    // The list is 700 high, while fifteen cards with cells of 130 need at least 1950, so it has
    // more than it can show at once.
    ScrollView& list = ui::AddScrollList(ui::AddFrame(AddPage(), options).Content(), "List", {1170, 700});
    int day = 0;
    for (const int id : kRewards) {
        // The day is raised here, before the lines below use it as the amount, the label and the
        // progress. The first card is day 1, and day 2 gets the gold card.
        Node& card = ui::AddCardRow(list.Content(), {1130, 0}, ++day == 2 ? "ui/card_gold" : "ui/card");
        ui::AddRewardCell(card, id, day, 130);
        ui::AddLabel(card, Loc("common.day", day), ui::kHeading, {240, 60});
        ui::AddProgressBar(card, {.size = {360, 50}}).SetProgress(day, 15);
        ui::AddButton(card, "Claim", Loc("common.claim"), {}, {.size = {260, 100}});
    }
}

void ShowGuides() {
    Node& canvas = AddHarbour();
    Node& play = ui::AddButton(canvas, "Play", Loc("common.play"), {}).GetNode().SetPosition(Vec2{-500, -300});
    Node& cell = ui::AddRewardCell(canvas, ItemType::IceCream, 2).GetNode().SetPosition(Vec2{800, -300});
    // The mask follows the Play button, so the button must have been placed already.
    ui::AddTutorialMask(canvas).Follow(play);
    // Placed from the button's own position: (-500, -300) plus (60, -20) gives (-440, -320).
    ui::AddHand(canvas).SetPosition(play.Position() + Vec2{60, -20});
    ui::AddBubble(canvas, Loc("item.auto_serve.info")).node.SetPosition(Vec2{-500, -50});
    // The same kind of bubble with a very short text and its tail on the left, against the long
    // text above.
    ui::AddBubble(canvas, Loc("common.ok"), 0, ui::Tail::Left).node.SetPosition(Vec2{200, -50});
    ui::AddPointer(canvas).SetPosition(Vec2{200, -350});
    ui::ShowTooltip(cell, ItemLook(ItemType::IceCream).Description());
    ui::ShowToast(Loc("item.energy_max.info"));
}

void ShowIcons() {
    // A set drops names that occur twice and keeps the rest in alphabetical order, so the grid is
    // laid out alike on each run.
    std::set<std::string> names;
    for (const auto& entry : App().GetAssets().FindAtlas("icons")->Sprites()) names.insert(entry.second.name);
    Node& grid = ui::AddGrid(ui::AddFrame(AddPage(), {.size = {1860, 0}}).Content(), 15, 8);
    for (const std::string& name : names) ui::AddIcon(grid, name, 108);
}

/// The times that a timer shows at their widest: the longest it can show, and the widest of the shorter ones, a little
/// over a minute under a day and under an hour, so that those that round up to the minute show 59 too.
std::vector<double> WidestTimes(double longest) {
    // A day less 61 seconds is 23:58:59, which rounds up to 23:59; an hour less 61 is 58:59, which
    // rounds up to 59 minutes. One second less than a day would instead round up to a full 24
    // hours.
    constexpr double kHour = 3600;
    constexpr double kDay = 24 * kHour;
    constexpr double kUnder = 61;
    std::vector<double> times{longest};
    for (const double under : {kDay - kUnder, kHour - kUnder}) {
        // Times that the timer cannot reach are left out: a longest of 172800 gives 172800, 86339
        // and 3539, one of 7200 gives 7200 and 3539, and one of 1800 stays alone.
        if (under < longest) times.push_back(under);
    }
    return times;
}

/// Every timer of the map's docks, the offers and the event panels, on its own plate, at the times that it shows at its
/// widest, so that the fit check sees each at the most that it can grow to.
void ShowTimers() {
    // The live events and the Christmas packs run for as long as their configuration says, under a hundred days.
    constexpr double kLongestEvent = 100 * 86400 - 1;
    // A holiday's offer runs for two days at a time.
    constexpr double kHolidayWindow = 2 * 86400;
    // The longest sale comes from the table of packs, so a longer one added there widens this page
    // by itself. With no packs it stays 0, and WidestTimes then gives that single time.
    double longestSale = 0;
    for (const Pack& pack : IAPPackHelper::ReadTable().packs)
        longestSale = std::max<double>(longestSale, pack.lifeTime);
    // The docks stand their buttons one above the other, each in a slot as wide as its clock, which is wider than the
    // button.
    static constexpr Vec2 kSlot{208, 180};
    constexpr float kGap = 20;

    Node& page = ui::AddColumn(ui::AddFrame(AddPage(), {.size = {1860, 0}}).Content(), kGap);
    // The sale's and the starter pack's icons, and the holidays'.
    Node& offers = ui::AddRow(page, kGap);
    // The slot's size is static, so the lambda can use it without capturing it.
    const auto addOffer = [&offers](const std::string& text) {
        const OfferIcon icon = AddOfferIcon(ui::AddBox(offers, kSlot), "Offer", "icons/ruby", DoNothing);
        // The icon is switched on and its text set by hand, so no offer has to be running.
        icon.node->SetActive(true);
        icon.countdown->SetText(text);
    };
    // Sales and holidays word their times differently, so each goes through its own function. Two
    // days for the holidays make three icons.
    for (const double seconds : WidestTimes(longestSale)) addOffer(SaleTimeText(seconds));
    for (const double seconds : WidestTimes(kHolidayWindow)) addOffer(HolidayTimeText(seconds));

    // The event restaurants' buttons, and the chips of their panels.
    Node& restaurants = ui::AddRow(page, kGap);
    // The button and the chip get the same text, each on its own plate.
    for (const double seconds : WidestTimes(EventRestaurants::LongestSeconds())) {
        const std::string text = EventRestaurants::TimeLeftText(seconds);
        EventRestaurants::AddButton(restaurants, "EventRestaurant", "icons/gift", DoNothing).text.SetText(text);
        ui::AddTimeChip(restaurants, text, 300);
    }

    // The live events' buttons (the widest of their two gaps) and Christmas's, and the chips of the events' panels.
    Node& buttons = ui::AddRow(page, kGap);
    Node& panels = ui::AddRow(page, kGap);
    // The longest event is one second short of 100 days: 99 days, 23 hours, 59 minutes and 59
    // seconds, so the days take two digits.
    for (const double seconds : WidestTimes(kLongestEvent)) {
        const TimeLeft left(seconds);
        // Two wordings at three times make six buttons. In slots of 208 with gaps of 20 they take
        // 1348 of the frame's 1860.
        for (const std::string& text : {left.Brief(), ui::FormatTimeLeft(seconds)}) {
            const DockButton button =
                DockButton::AddTo(ui::AddBox(buttons, kSlot), "Event", "icons/gift", {}, DoNothing);
            button.node->SetActive(true);
            // The clock keeps a function, so the text is copied into it; the loop's own strings
            // are gone after this turn.
            button.AddClock([text] { return text; });
        }
        AddLiveClock(panels, [text = left.Full()] { return text; });
    }
}

const Gallery::Pages pages([](Gallery& gallery) {
    const std::pair<const char*, void (*)()> stagings[] = {
        {"widgets/controls", ShowControls}, {"widgets/rewards", ShowRewards}, {"widgets/result", ShowResult},
        {"widgets/question", ShowQuestion}, {"widgets/list", ShowList},       {"widgets/guides", ShowGuides},
        {"widgets/icons", ShowIcons},       {"widgets/timers", ShowTimers},
    };
    // The function pointer is copied into the page, because the table is local to this call.
    for (const auto& staging : stagings) {
        gallery.Add(staging.first, [show = staging.second](Session& session) {
            session.StartEmpty();
            show();
            session.Wait(1.5f);
        });
    }
});

}  // namespace
}  // namespace playtest
