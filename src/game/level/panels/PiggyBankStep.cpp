#include "game/level/panels/PiggyBankStep.h"

#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/panels/Mascot.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float kJumpSeconds = 1.3f;
constexpr float kSwallowSeconds = 0.8f;
constexpr float kPartSeconds = 0.02f;
constexpr float kRestSeconds = 0.7f;
constexpr int kParts = 10;
/// A bank takes this many wins to fill, plus one for each of its levels.
constexpr int kBaseWins = 4;
constexpr int kOfferSeconds = 7200;

constexpr float kScale = 1.2f;
constexpr Vec2 kFeet{0, -190};
constexpr Vec2 kSlot{-62, 100};

}  // namespace

bool PiggyBankStep::IsDue() {
    DataController& data = *DataController::instance;
    return data.GetLevelState(1, 6) >= 2 && !data.IsFullPB();
}

PiggyBankStep& PiggyBankStep::AddTo(Node& body) {
    Node& node = body.AddChild("PiggyBankStep").SetPosition(Mascot::kFramePlace);
    auto& step = node.Add<PiggyBankStep>();
    ui::AddRays(node, 900);
    step.pigAnim = node.AddChild("Pig").Add<Image>("level/results/pig").GetNode();
    ui::PopIn(ui::AddRibbon(node, Loc("win.piggy"), 820, ui::Hue::Violet).node.SetPosition(Vec2{0, 370}));
    const ui::Labelled amount = ui::AddAmount(node, "icons/ruby", "+0", 96);
    amount.node.SetPosition(Vec2{0, -290});
    step.piggyGoldBonusTxt = amount.text.SetFontSize(80);
    return step;
}

Routine PiggyBankStep::Play() {
    DataController& data = *DataController::instance;
    const int rubies = data.CurrentPbStorage() / (data.PbLevel() + kBaseWins);
    JumpIn();
    co_await Seconds(kJumpSeconds);
    DropRubies();
    co_await Seconds(kSwallowSeconds);
    for (int part = 1; part <= kParts; ++part) {
        AudioController::PlaySfx("sfx/ruby");
        piggyGoldBonusTxt->SetText("+" + std::to_string(part < kParts ? rubies / kParts * part : rubies));
        co_await Seconds(kPartSeconds);
    }
    Deposit(rubies);
    ui::Punch(*piggyGoldBonusTxt->GetNode().Parent());
    co_await Seconds(kRestSeconds);
    GetNode().Destroy();
}

void PiggyBankStep::JumpIn() {
    AudioController::PlaySfx("sfx/piggy");
    pigAnim->SetPosition(kFeet + Vec2{0, 900}).SetScale(kScale);
    Animate(this)
        .MoveTo(pigAnim, kFeet, 0.35f, Ease::QuadIn)
        .ScaleTo(pigAnim, Vec2{1.2f, 0.75f} * kScale, 0.08f)
        .ScaleTo(pigAnim, kScale, 0.2f, Ease::BackOut)
        .With()
        .MoveTo(pigAnim, kFeet + Vec2{0, 90}, 0.2f)
        .MoveTo(pigAnim, kFeet, 0.45f, Ease::BounceOut);
}

void PiggyBankStep::DropRubies() {
    constexpr float kFallSeconds = 0.35f;
    for (int i = 0; i < kParts; ++i) {
        Node& ruby = ui::AddIcon(GetNode(), "icons/ruby", 76).GetNode().SetAlpha(0);
        ruby.SetPosition(kSlot + Vec2{Random::Cosmetic().Range(-260.f, 320.f), 190});
        Animate(ruby)
            .Wait(static_cast<float>(i) * kSwallowSeconds / kParts)
            .FadeTo(ruby, 1, 0.08f)
            .With()
            .MoveTo(ruby, kSlot, kFallSeconds, Ease::BackIn)
            .Call([this, &ruby] {
                ruby.Destroy();
                const Vec2 rest{kScale, kScale};
                Animate(this, "gulp").Value(rest * Vec2{1.05f, 0.94f}, rest, 0.1f, Ease::QuadOut, [this](Vec2 scale) {
                    pigAnim->SetScale(scale);
                });
            });
    }
}

void PiggyBankStep::Deposit(int rubies) {
    DataController& data = *DataController::instance;
    data.SetPbRuby(data.PbRuby() + rubies);
    if (!data.IsFullPB() || Prefs().GetInt("has_full_pb") != 0) return;
    Prefs().SetInt("has_full_pb", 1);
    Prefs().SetInt("open_full_piggy", 0);
    data.SetPbTimeDuration(kOfferSeconds);
    data.SetPbTimeStamp(DataController::LocalStamp());
}

}  // namespace game
