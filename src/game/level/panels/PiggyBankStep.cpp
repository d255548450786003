/*
 * Plays a short scene in which the pig jumps in, swallows rubies while a counter climbs, and the
 * sum is deposited. AddTo builds the nodes that Play animates, and Play ends by destroying them.
 */
#include "game/level/panels/PiggyBankStep.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/panels/Mascot.h"
#include "game/shop/piggy/PiggyBank.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 1.3f;
constexpr float kSwallowSeconds = 0.8f;
constexpr float kPartSeconds = 0.02f;
constexpr float kRestSeconds = 0.7f;
// With the waits above, the scene lasts 1.3 + 0.8 + 10 * 0.02 + 0.7 = 3 seconds.
constexpr int kParts = 10;

constexpr float kScale = 1.2f;
constexpr Vec2 kFeet{0, -190};

}  // namespace

// Needs a state of at least 2 for level 6 of chapter 1, and a bank with room left.
bool PiggyBankStep::IsDue() {
    DataController& data = *DataController::instance;
    return data.GetLevelState(1, 6) >= 2 && !data.IsFullPB();
}

PiggyBankStep& PiggyBankStep::AddTo(Node& body) {
    Node& node = body.AddChild("PiggyBankStep").SetPosition(Mascot::kFramePlace);
    auto& step = node.Add<PiggyBankStep>();
    ui::AddRays(node, 900);
    step.pigAnim = PiggyBank::AddPig(node, kFeet, kScale);
    ui::PopIn(ui::AddRibbon(node, Loc("win.piggy"), 820, ui::Hue::Violet).node.SetPosition(Vec2{0, 370}));
    const ui::Labelled amount = ui::AddAmount(node, "icons/ruby", "+0", 96);
    amount.node.SetPosition(Vec2{0, -290});
    step.piggyGoldBonusTxt = amount.text.SetFontSize(80);
    return step;
}

Routine PiggyBankStep::Play() {
    const int rubies = PiggyBank::RubiesPerWin();
    AudioController::PlaySfx("sfx/piggy");
    pigAnim->Play("jumpin_x");
    co_await Seconds(kJumpSeconds);
    pigAnim->Play("suckindiamond_x", {.then = "idle"});
    co_await Seconds(kSwallowSeconds);
    for (int part = 1; part <= kParts; ++part) {
        AudioController::PlaySfx("sfx/ruby");
        // The last step shows the exact sum, since the division drops the remainder: 25 rubies
        // count 2, 4, up to 18, then 25.
        piggyGoldBonusTxt->SetText("+" + std::to_string(part < kParts ? rubies / kParts * part : rubies));
        co_await Seconds(kPartSeconds);
    }
    // Deposited once and in full, apart from the displayed steps.
    PiggyBank::Deposit(rubies);
    ui::Punch(*piggyGoldBonusTxt->GetNode().Parent());
    co_await Seconds(kRestSeconds);
    // Has to come last, as the step and its texts go with the node.
    GetNode().Destroy();
}

}  // namespace game
