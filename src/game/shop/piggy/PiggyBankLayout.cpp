/*
 * Lays out the bank's panel from the save as it stands when Build runs: the stage with pig, clock
 * and savings, then the gauge, the status line and the button that breaks the bank. Two thresholds
 * shape it: a full bank changes the colours and the text, while a breakable one unlocks the button
 * and its mark. The nodes stored in members are those that code outside Build refers to, such as
 * the gauge that the tutorial points at.
 */
#include "game/data/DataController.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/shop/piggy/PiggyBankPanelController.h"

namespace game {

void PiggyBankPanelController::Build() {
    DataController& data = DataController::Instance();
    const bool isFull = data.IsFullPB();
    ui::Frame& page = ui::AddFrame(Body(), {.title = Loc("piggy.title"),
                                            .size = {1100, 0},
                                            .onClose = [this] { OnHide(); },
                                            .ribbon = isFull ? ui::Hue::Gold : ui::Hue::Violet,
                                            .spacing = 14,
                                            .sprite = isFull ? "ui/panel_red" : "ui/panel_violet"});
    frame = page.GetNode();

    Node& stage = ui::AddBox(page.Content(), {960, 400}, "Stage");
    ui::AddGlow(stage, 620, isFull ? ui::kGold : ui::kCoral.WithAlpha(0.5f));
    if (isFull) ui::AddRays(stage, 640);
    pigAnimator = PiggyBank::AddPig(stage, {0, -184});
    // Sparkles begin at three fifths of the capacity, whereas the rays above need a full bank.
    if (PiggyBank::CanBreak()) ui::AddSparkles(stage, {520, 340});
    ui::Pin(ui::AddTag(stage, Loc("common.level", data.PbLevel()), ui::Hue::Gold).node, anchor::kLeft, {130, 50});
    const ui::Labelled timer = ui::AddTimeChip(stage, {}, 250);
    ui::Pin(timer.node, anchor::kLeft, {130, -36});
    // The chip is kept as a whole besides its text, so that it can be handled apart from the words
    // in it.
    clock = timer.node;
    timeLeftText = timer.text;
    Node& savings = ui::Pin(ui::AddCardColumn(stage, {230, 200}, "ui/well", 0), anchor::kRight, {-120, 0});
    ui::AddIcon(savings, "icons/ruby", 96);
    ui::AddLabel(savings, data.PbRuby(), ui::kTitle).GetNode().SetName("Savings");

    AddGauge(page.Content());
    ui::AddLabel(page.Content(), Loc(isFull ? "piggy.full" : "piggy.filling"));
    // The button is always present but takes taps only once the bank can be broken, by the same
    // test that picks the tick or the lock on the gauge.
    ui::AddButton(page.Footer(), "Take", Loc("piggy.break"), [this] { OnClickBuy(); }, {.size = {380, 120}})
        .SetInteractable(PiggyBank::CanBreak());
    // The info button hangs on the frame and not in the content column, so it takes no room among
    // the rows.
    const auto& info = ui::AddRoundButton(
        *frame, "Info", "icons/info", [this] { OnClickInforBtn(); }, ui::Hue::Blue, ui::kSmallRoundSize);
    ui::Pin(info.GetNode(), anchor::kTopLeft, {22, -26});
    AddInforLayer();
}

void PiggyBankPanelController::AddGauge(Node& column) {
    constexpr float kWidth = 760;
    // The box is 140 wider than the bar, 70 on each side. The star at the bar's right end is 74
    // wide and reaches 37 past it, so it still fits.
    gauge = ui::AddBox(column, {kWidth + 140, 130}, "Gauge");
    ui::ProgressBar& bar = ui::AddProgressBar(*gauge, {.size = {kWidth, 60}, .hue = ui::Hue::Red});
    bar.GetNode().SetPosition(Vec2{0, 30});
    bar.FillTo(PiggyBank::Fill(), 0.6f);
    const auto mark = [this](float share, std::string_view icon, int rubies) {
        // Shares are measured from the middle of the bar: 0.6 lies at 0.1 * 760 = 76 and 1 at 380,
        // the right end.
        const float x = (share - 0.5f) * kWidth;
        ui::AddIcon(*gauge, icon, 74).GetNode().SetPosition(Vec2{x, 32});
        ui::AddAmount(*gauge, "icons/ruby", rubies, 48).node.SetPosition(Vec2{x, -36});
    };
    // The amount under the mark comes from the same share as its place, so changing
    // kBreakableShare moves both.
    mark(PiggyBank::kBreakableShare, PiggyBank::CanBreak() ? "icons/tick" : "icons/lock", PiggyBank::LeastToBreak());
    mark(1, "icons/star", DataController::Instance().CurrentPbStorage());
}

// The rules are built along with the panel, on its node and not inside its body, and are reached
// later through `inforLayer`.
void PiggyBankPanelController::AddInforLayer() {
    inforLayer = ui::AddPopup(GetNode(), "PiggyInfo");
    ui::Frame& page = ui::AddFrame(inforLayer->Body(), {.title = Loc("piggy.title"), .size = {1100, 0}});
    // The second rule names the rubies needed at the present level, so its text holds for this
    // bank only.
    const std::pair<const char*, Loc> rules[] = {{"icons/trophy", Loc("piggy.info1")},
                                                 {"icons/piggy", Loc("piggy.info2", PiggyBank::LeastToBreak())},
                                                 {"icons/clock", Loc("piggy.info3")}};
    for (const auto& [icon, text] : rules) {
        Node& row = ui::AddCardRow(page.Content(), {960, 160});
        ui::AddIcon(row, icon, 120);
        ui::AddLabel(row, text, ui::Aligned(ui::kBody, anchor::kLeft), {750, 120});
    }
    ui::AddButton(page.Footer(), "OK", Loc("common.ok"), [this] { OnHideInforLayer(); });
}

}  // namespace game
