/*
 * Offers the Christmas ruby packs from the menu. Install() adds the panel and its dock button if
 * the season is on and a pack is left, and after a short delay ShowButton() reveals the button and
 * queues the panel to open by itself. Taking a pack pays its rubies and writes a preference under
 * its sku, which both the cards and the button's visibility are derived from. The shared RunState
 * carries the first-open flag from one menu visit to the next, and the first close of the panel
 * hands over to the daily reward.
 */
#include "game/events/christmas/ChristmasEventController.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/daily/DailyRewardController.h"
#include "game/frame/ToolHelper.h"
#include "game/frame/UIController.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"

namespace game {

namespace {

// Days of the year, by UTC.
constexpr int kFirstDay = 331;
constexpr int kLastDay = 5;
constexpr float kStartDelay = 1;

struct ChristmasPackController {
    /// Also the preference that marks it as taken.
    const char* packSku;
    int rubyAmount;
    const char* picture;

    bool HasPurchased() const { return Prefs().GetInt(packSku) == 1; }
};

constexpr ChristmasPackController kPacks[] = {
    {"christmas_pack_1", 60, "events/icons/stocking"},
    {"christmas_pack_2", 180, "events/icons/sack"},
    {"christmas_pack_3", 450, "events/icons/sleigh"},
};

// Stays true until the panel is first closed, or until a menu is set up with nothing to offer.
struct RunState {
    bool isFirstOpen = true;
};

bool IsAnyPackLeft() {
    return !std::all_of(std::begin(kPacks), std::end(kPacks), std::mem_fn(&ChristmasPackController::HasPurchased));
}

/// The 5 January that ends the season of today's local date, at its start.
platform::Instant EndDay() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(LocalNow())};
    // In December 2024 this gives 2025; on 3 January 2025 the month is already January, so the
    // year stays 2025.
    const year endYear = today.month() == January ? today.year() : today.year() + years{1};
    return sys_days(endYear / January / 5);
}

double SecondsLeft() {
    return DataController::ConvertToUnixTime(EndDay()) - DataController::UtcStamp();
}

std::string CountdownText() {
    return ui::FormatTimeLeft(SecondsLeft());
}

void OnCompleteBuyPack(const ChristmasPackController& pack, const Node& card) {
    MainMenuController::IncreaseGem(card.WorldPosition(), pack.rubyAmount);
    GrantRubies(pack.rubyAmount, "chrismas_pack_panel");
    // HasPurchased() reads this mark, so from here on the pack counts as taken for good.
    Prefs().SetInt(pack.packSku, 1);
}

void AddCard(Node& row, const ChristmasPackController& pack) {
    Node& card = ui::AddCardColumn(row, {350, 0}, "ui/card_gold").SetName(pack.packSku);
    ui::AddShowcase(card, pack.picture, 220);
    ui::AddAmount(card, "icons/ruby", pack.rubyAmount);
    ui::PushButton& button = ui::AddButton(card, "Buy", Loc("common.collect"), [] {}, {.size = {280, 104}});
    const auto showTaken = [&button] { button.SetLabel(Loc("common.claimed")).SetInteractable(false); };
    if (pack.HasPurchased()) showTaken();
    // The references outlive this function: the pack lives in the constant table, and the button
    // sits inside the card.
    button.AddListener(button, [&pack, &card, showTaken] {
        // The button may have been built before the pack was taken, so the preference is asked
        // again at the tap.
        if (pack.HasPurchased()) return;
        TakeOffer(pack.packSku, [&] { OnCompleteBuyPack(pack, card); });
        showTaken();
    });
}

}  // namespace

bool ChristmasEventController::IsEventActive() {
    const int day = DayOfYear(DataController::ConvertFromUnixTime(DataController::UtcStamp()));
    // The season runs over New Year, so the two bounds are joined by "or": day 340 and day 3 pass,
    // day 200 does not. The player must also have progress on level 12 of chapter 1.
    return DataController::Instance().GetLevelState(1, 12) > 0 && (day >= kFirstDay || day <= kLastDay);
}

void ChristmasEventController::Install(Node& dock) {
    if (!IsEventActive() || !IsAnyPackLeft()) {
        // Without this, a season that starts while the game is running would still open the panel
        // by itself on a later visit to the menu.
        App().Shared<RunState>().isFirstOpen = false;
        return;
    }
    auto& self = AddPanel<ChristmasEventController>(dock.SceneRoot(), "ChristmasEventPanel");
    self.eventBtn = DockButton::AddTo(dock, "ChristmasEvent", "events/icons/stocking", {}, [&self] { self.Open(); });
    // IsEventActive() still admits 5 January, though the countdown ends as that day starts, so the
    // button can be there with no time left to show.
    if (SecondsLeft() > 0) self.eventBtn.AddClock(CountdownText);
    self.closed.Connect(dock, [&self] { self.OnClosed(); });
    After(dock, kStartDelay, [&self] { self.ShowButton(); });
}

void ChristmasEventController::ShowButton() {
    eventBtn.node->SetActive(true);
    if (!App().Shared<RunState>().isFirstOpen) return;
    // After the pop-up that the menu opened first, such as the daily reward.
    OpenInTurn(*MainMenuController::instance, [self = Ref<ChristmasEventController>(this)] {
        // A tutorial that holds the screen keeps it; the panel then waits for the next visit.
        if (self && App().Shared<RunState>().isFirstOpen && UIController::CanBack()) self->Open();
    });
}

void ChristmasEventController::OnClosed() {
    // The exchange clears the flag as it reads it, so closing the panel again later in the run
    // does not bring up the daily reward.
    if (std::exchange(App().Shared<RunState>().isFirstOpen, false)) DailyRewardController::SpawnIfDue();
    eventBtn.node->SetActive(IsAnyPackLeft());
}

void ChristmasEventController::Build() {
    ui::Frame& frame = ui::AddFrame(
        Body(), {.title = Loc("christmas.title"), .size = {1250, 0}, .onClose = [this] { Close(); }, .spacing = 16});
    Node& banner = ui::AddPicture(frame.Content(), "events/banners/night", {1110, 164}).GetNode();
    if (SecondsLeft() > 0) AddLiveClock(banner, CountdownText).SetPosition(Vec2{0, -36});
    Node& row = ui::AddRow(frame.Content(), 26);
    for (const ChristmasPackController& pack : kPacks) AddCard(row, pack);
}

}  // namespace game
