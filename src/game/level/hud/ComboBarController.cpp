/*
 * Runs the combo bar: SetCombo restarts the countdown, redraws the stars and pays a bonus where
 * one is due, and Update drops the combo to zero once the window has passed. SpawnComboEffect
 * changes none of this state; it takes the reached combo as an argument and only draws the
 * celebration.
 */
#include "game/level/hud/ComboBarController.h"

#include <fmt/format.h>

#include "game/achievements/AchivementController.h"
#include "game/config/PlayerClassifyController.h"
#include "game/frame/AudioController.h"
#include "game/frame/MessageManager.h"
#include "game/level/GameController.h"
#include "game/level/hud/ComboTextController.h"
#include "game/level/hud/LevelHud.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float COMBO_COOLDOWN = 2;
constexpr float kProCooldown = 1.5f;
constexpr int kFirstBonus = 3;

struct Bonus {
    int gold;
    TavrenMessageType message;
};
// Indexed by combo minus kFirstBonus, so it needs an entry for each combo from kFirstBonus to
// kMostCombo.
constexpr Bonus kCombosBonus[] = {
    {5, TavrenMessageType::OnCombo3}, {10, TavrenMessageType::OnCombo4}, {20, TavrenMessageType::OnCombo5}};

constexpr float kPipStep = 48;
constexpr float kEffectSeconds = 2.6f;
constexpr float kEffectInSeconds = 0.2f;
constexpr float kEffectOutSeconds = 0.3f;

}  // namespace

void ComboBarController::OnCreated() {
    // Tier 1 has 1.5 s to serve the next dish, the other tiers 2 s.
    window = PlayerClassifyController::instance->GetPlayerTier() == 1 ? kProCooldown : COMBO_COOLDOWN;
    Node& bar = GetNode().SetSize({286, 82}).SetPosition(Vec2{560, LevelHud::kY});
    ui::AddBackground(bar, "level/play/trough");
    constexpr int kMiddle = kMostCombo / 2;
    for (int i = 0; i < kMostCombo; ++i) {
        // With a middle of 2, the five sockets stand at -96, -48, 0, 48 and 96.
        Node& socket = bar.AddChild("Socket").SetPosition(Vec2{static_cast<float>(i - kMiddle) * kPipStep, 8});
        socket.Add<Image>("level/play/combo_socket");
        comboLevels[i] = socket.AddChild("Star", false).Add<Image>("level/play/combo_pip").GetNode();
    }
    comboCountDown =
        bar.AddChild("Window").SetPosition(Vec2{0, -20}).Add<Image>("level/play/combo_timer").SetFillAmount(0);
}

void ComboBarController::SetCombo(int value) {
    // A value of 6 wraps to 1, which lights one star and pays nothing.
    combo = value > kMostCombo ? value - kMostCombo : value;
    comboTimeStamp = Time::Now();
    for (int i = 0; i < kMostCombo; ++i) comboLevels[i]->SetActive(i < combo);
    comboCountDown->SetFillAmount(combo > 0 ? 1 : 0);
    // A reset stops here, since combo - 1 would index before the first star.
    if (combo == 0) return;
    ui::Punch(*comboLevels[combo - 1], 1.7f);
    if (combo >= kFirstBonus) PayBonus();
}

void ComboBarController::PayBonus() {
    const Bonus& bonus = kCombosBonus[combo - kFirstBonus];
    AudioController::PlaySfx(fmt::format("sfx/combo{}", combo));
    CurrentGame().IncreaseGold(bonus.gold, true);
    MessageManager::SendMessage({bonus.message});
    AchivementController::OnDoCombo(combo);
    // The first bonus ends the tutorial's grace, and from then on Update lets the combo lapse.
    isTut = false;
}

void ComboBarController::Update() {
    if (isTut || combo == 0) return;
    const auto elapsed = static_cast<float>(Time::Now() - comboTimeStamp);
    // With a window of 2 s, 0.5 s after a dish the timer is 0.75 full.
    comboCountDown->SetFillAmount(1 - elapsed / window);
    if (elapsed > window) SetCombo(0);
}

void ComboBarController::SpawnComboEffect(Vec3 spawnPos, int reached) const {
    // This range also guards the lookup in kCombosBonus below.
    if (reached < kFirstBonus || reached > kMostCombo) return;
    Node& burst = ui::MarkPassing(GetNode().Parent()->AddChild("ComboEffect").SetWorldPosition(spawnPos.XY()));
    burst.Add<Image>(fmt::format("level/play/combo{}", reached));
    ui::AddLabel(burst, Loc("level.combo", reached), ui::Outlined(38), {200, 48}).GetNode().SetPosition(Vec2{0, 17});
    ComboTextController::Spawn(spawnPos.XY() - Vec2{0, 0.28f}, *burst.Parent(),
                               fmt::format("+ {}", kCombosBonus[reached - kFirstBonus].gold));
    ui::BurstSparkles(spawnPos.XY());
    burst.SetScale(0).SetRotation(-14);
    // The entrance takes 0.2 s, the wait 2.1 s and the exit 0.3 s, which makes up the 2.6 s of
    // kEffectSeconds. The burst then destroys its own node, so nobody else has to clean it up.
    Animate(burst)
        .ScaleTo(burst, 1, kEffectInSeconds, Ease::BackOut)
        .With()
        .RotateTo(burst, 6, kEffectInSeconds, Ease::BackOut)
        .Wait(kEffectSeconds - kEffectInSeconds - kEffectOutSeconds)
        .MoveTo(burst, burst.Position() + Vec2{0, 70}, kEffectOutSeconds, Ease::QuadIn)
        .With()
        .FadeTo(burst, 0, kEffectOutSeconds)
        .Call([&burst] { burst.Destroy(); });
}

}  // namespace game
