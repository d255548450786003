/*
 * Runs the prize wheel from button to paid prize. A video or a purchase first adds to a saved
 * count of owed spins, and SpinOwed turns the wheel for them one at a time; a free spin goes
 * straight to OnSpin. OnSpin draws the prize before the wheel moves, and the mark that uses the
 * spin up is written only when the reward pop-up claims. Closing that pop-up calls SpinOwed again,
 * as does opening the panel, so debts are worked off in turn.
 */
#include "game/events/spin/LuckySpinPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "game/ads/AdsController.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/events/Calendar.h"
#include "game/events/EventWidgets.h"
#include "game/events/spin/LuckySpinItem.h"
#include "game/frame/AudioController.h"
#include "game/frame/ToolHelper.h"
#include "game/menu/MainMenuController.h"
#include "game/shop/Offer.h"

namespace game {

namespace {

constexpr const char* kPlacement = "lucky_spin_ads";
constexpr int kNumberSpin = 12;
constexpr float kSecondsPerTurn = 0.4f;
constexpr int kOfferMultiple = 10;
// Search order for debts, so ten comes before one. NextOwed and ClaimMarkKeys both walk this list,
// so a multiple missing here would be neither spun nor listed.
constexpr int kOwedMultiples[] = {kOfferMultiple, 1};
constexpr float kPrizeRadius = 205;
constexpr Vec2 kButtonSize{400, 124};

/// Puts the next free spin off until local midnight.
void ResetTimeFreeSpin() {
    using namespace std::chrono;
    // The day is added before the split into year, month and day, so the last day of a month rolls
    // over into the next.
    const year_month_day date(floor<days>(LocalNow()) + days(1));
    Prefs().SetString(LuckySpinPanel::kFreeSpinKey,
                      fmt::format("{}/{}/{}", int(date.year()), unsigned(date.month()), unsigned(date.day())));
}

}  // namespace

double LuckySpinPanel::TimeToFreeSpin() {
    const std::string day = Prefs().GetString(kFreeSpinKey);
    // No stored day means no wait. A spin paid at 22:30 stores the next day, which leaves 5400
    // seconds.
    return day.empty() ? 0 : std::chrono::duration<double>(ToolHelper::ToDateTime(day) - LocalNow()).count();
}

std::string LuckySpinPanel::OwedKey(int multiple) {
    return fmt::format("LuckySpinOwed_x{}", multiple);
}

std::optional<int> LuckySpinPanel::NextOwed() {
    const auto owed =
        std::ranges::find_if(kOwedMultiples, [](int multiple) { return Prefs().GetInt(OwedKey(multiple)) > 0; });
    if (owed == std::ranges::end(kOwedMultiples)) return std::nullopt;
    return *owed;
}

bool LuckySpinPanel::HasOwedSpin() {
    return NextOwed().has_value();
}

std::vector<std::string> LuckySpinPanel::ClaimMarkKeys() {
    std::vector<std::string> keys{kFreeSpinKey};
    for (const int multiple : kOwedMultiples) keys.push_back(OwedKey(multiple));
    return keys;
}

void LuckySpinPanel::Owe(int multiple) {
    Prefs().SetInt(OwedKey(multiple), Prefs().GetInt(OwedKey(multiple)) + 1);
}

void LuckySpinPanel::OnHide() {
    if (!IsBusy() && Close()) MainMenuController::ContinueChainAfterWin();
}

void LuckySpinPanel::OnSpinFree() {
    if (IsBusy() || !HasFreeSpin()) return;
    // The day's spin counts as used as its prize is paid, so that a game quit while the wheel turns offers it again.
    OnSpin(1, [panel = Ref<LuckySpinPanel>(this)] {
        ResetTimeFreeSpin();
        if (panel) panel->CounterTimeToSpinFree();
    });
}

void LuckySpinPanel::OnSpinAds() {
    if (IsBusy() || !adsGate.Accept()) return;
    const auto onClosed = [this] {
        // The flag is cleared as it is read, so one video counts for one spin; a video closed
        // without a reward leaves nothing owed.
        if (!std::exchange(hasEarnedSpin, false)) return;
        // The video is watched: the spin is the player's, whether or not the game lasts until its prize.
        Owe(1);
        DataController::Instance().SaveData(false);
        SpinOwed();
        ORVController::AdsLogReward(DataController::Instance().GetMaxPassedLevelToInt(), kPlacement);
    };
    AdsController::ShowVideoReward(
        *this, [this] { hasEarnedSpin = true; }, onClosed);
}

// The offer saves once this returns, and the spin owed with it.
void LuckySpinPanel::OnSpinIAP() {
    Owe(kOfferMultiple);
    SpinOwed();
}

void LuckySpinPanel::SpinOwed() {
    // While the wheel turns the debt just stays counted; the close of the prize's pop-up asks for
    // it again.
    if (IsBusy()) return;
    const std::optional<int> owed = NextOwed();
    if (!owed) return;
    // The key is fixed now, so the claim lowers the count this spin was taken from, even if other
    // debts were added meanwhile.
    OnSpin(*owed, [key = OwedKey(*owed)] { Prefs().SetInt(key, Prefs().GetInt(key) - 1); });
}

void LuckySpinPanel::OnSpin(int multiple, Action onClaim) {
    if (!Commit()) return;
    AudioController::PlaySfx("sfx/spin");
    buttons->SetAlpha(0.5f);
    const LuckySpinItem& finalItem = LuckySpinItem::Pick(LuckySpinItem::Slots(), Random::Range(0.f, 100.f));
    // Twelve full turns plus the slot's angle: a slot at 90 gives 4410 degrees, which at 0.4
    // seconds a turn lasts 4.9 seconds.
    const float degrees = 360 * kNumberSpin + finalItem.rotationZ;
    Animate(this)
        .Value(0.f, degrees, degrees / 360 * kSecondsPerTurn, Ease::CubicOut,
               [this](float turned) { TurnWheelTo(turned); })
        .Call([this, &finalItem, multiple, onClaim = std::move(onClaim)] {
            // Released before the pop-up opens, because SpinOwed, which runs at its close, returns
            // at once while the panel is busy.
            Uncommit();
            buttons->SetAlpha(1);
            // finalItem points into a static table and so stays valid; the panel may be gone when
            // the pop-up closes, hence the checked Ref.
            finalItem.OnOpenRewardPanel(multiple, onClaim, [panel = Ref<LuckySpinPanel>(this)] {
                if (panel) panel->SpinOwed();
            });
        });
}

void LuckySpinPanel::TurnWheelTo(float degrees) {
    wheelObject->SetRotation(-degrees);
    // With eight slots a peg passes every 45 degrees, and rounding puts it halfway between slot
    // centres: the count goes from 0 to 1 at 22.5 degrees.
    const int pegs = static_cast<int>(std::lround(degrees / 360 * static_cast<float>(LuckySpinItem::Slots().size())));
    if (std::exchange(pegsPassed, pegs) == pegs) return;
    AudioController::PlaySfx("sfx/spin_tick");
    Animate(*pointer, "flick").RotateTo(pointer, 20, 0.03f).RotateTo(pointer, 0, 0.15f);
}

void LuckySpinPanel::SwitchAdsAndFreeButton() {
    const bool isFree = HasFreeSpin();
    freeButton->SetActive(isFree);
    adsButton->SetActive(!isFree);
    timeToFreeSpinText->GetNode().SetActive(!isFree);
}

void LuckySpinPanel::CounterTimeToSpinFree() {
    SwitchAdsAndFreeButton();
    using enum ui::TimeUnit;
    const TimeLeft left(TimeToFreeSpin());
    timeToFreeSpinText->SetText(
        Localization::Get("lucky_spin_next_free_text") + ": " +
        ui::FormatUnits({{kHours, left.days * 24 + left.hours}, {kMinutes, left.minutes}, {kSeconds, left.seconds}},
                        ":"));
}

void LuckySpinPanel::Build() {
    ui::Frame& frame = ui::AddFrame(
        Body(),
        {.title = Loc("spin.title"), .size = {1400, 0}, .onClose = [this] { OnHide(); }, .ribbon = ui::Hue::Violet});
    Node& row = ui::AddRow(frame.Content(), 40);
    AddWheel(ui::AddBox(row, {740, 780}, "Wheel"));

    Node& side = ui::AddColumn(row, 24);
    ui::AddLabel(side, Loc("spin.info"), ui::kBody, {460, 160});
    timeToFreeSpinText = ui::AddLabel(side, {}, ui::Plain(32), {460, 84});
    buttons = ui::AddColumn(side, 30);
    freeButton = ui::AddButton(*buttons, "SpinFree", Loc("spin.free"), [this] { OnSpinFree(); }, {.size = kButtonSize})
                     .GetNode();
    adsButton = ui::AddVideoButton(
                    *buttons, "SpinAds", Loc("spin.spin"), [this] { OnSpinAds(); }, kButtonSize)
                    .GetNode();
    Node& offer = ui::AddCardColumn(*buttons, {460, 0}, "ui/card_gold");
    ui::AddLabel(offer, Loc("spin.tenfold_info"), ui::Plain(34), {400, 90});
    const auto takeOffer = [this] { TakeOffer(kOfferId, [this] { OnSpinIAP(); }); };
    ui::AddButton(offer, "SpinTenfold", Loc("spin.tenfold"), takeOffer, {.hue = ui::Hue::Violet, .size = kButtonSize});

    // Needs the label and both buttons, so it runs after they are built.
    CounterTimeToSpinFree();
    EachSecond(side, [this] { CounterTimeToSpinFree(); });
}

void LuckySpinPanel::AddWheel(Node& parent) {
    ui::AddRays(parent, 900);
    wheelObject = ui::AddPicture(parent, "events/spin/wheel").GetNode();
    for (const LuckySpinItem& slot : LuckySpinItem::Slots()) {
        const float angle = slot.rotationZ * std::numbers::pi_v<float> / 180;
        Node& prize =
            ui::AddRewardCell(*wheelObject, slot.prize.itemId, slot.prize.itemQuantity, 150).HideFrame().GetNode();
        // Positive angles run anticlockwise: a slot at 90 sits at (-205, 0), left of the hub, and
        // its tilt makes it upright once the wheel has brought it to the top.
        prize.SetPosition(Vec2{-std::sin(angle), std::cos(angle)} * kPrizeRadius).SetRotation(slot.rotationZ);
    }
    ui::AddPicture(parent, "events/spin/hub");
    // A child of the parent and not of the wheel, so it stays put while the wheel turns.
    pointer = ui::AddPicture(parent, "events/spin/pointer").GetNode().SetPosition(Vec2{0, 325});
}

}  // namespace game
