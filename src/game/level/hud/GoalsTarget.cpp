/*
 * Presents the level's goal before play starts. ShowBanner builds and animates the banner, while
 * the CanBackBasePanel routine holds the back key for the same kBannerSeconds and then announces
 * the start of the game. The two share only that constant, so they finish together only if they
 * are started together.
 */
#include "game/level/hud/GoalsTarget.h"

#include "game/frame/AudioController.h"
#include "game/frame/MessageManager.h"
#include "game/frame/UIController.h"
#include "game/level/GameController.h"
#include "game/level/LevelIcons.h"
#include "game/level/hud/LevelHud.h"
#include "game/tutorials/StepTutorial.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr float kBannerSeconds = 3.2f;
constexpr float kEnterSeconds = 0.4f;
constexpr float kLeaveSeconds = 0.35f;
constexpr Vec2 kBannerPlace{0, 190};
constexpr float kIconSize = 132;

}  // namespace

Routine GoalsTarget::CanBackBasePanel() {
    GameController& game = CurrentGame();
    // Set for just as long as the banner's time lasts, and cleared after the wait.
    game.isShowAds = true;
    UIController::SetCanBack(false);
    co_await Seconds(kBannerSeconds);
    // A first-play lesson keeps the back key off until it ends.
    UIController::SetCanBack(!Find<StepTutorial>());
    game.isShowAds = false;
    const LevelData& level = game.levelData;
    // Sent once the back key and isShowAds are settled, so whoever handles the message finds the
    // state that play begins with.
    MessageManager::SendMessage(
        {TavrenMessageType::OnGameStart,
         {level.ObjectiveType(), level.LimitType(), level.ConditionType(), level.chapter, level.id}});
    // This comes last because the routine works on the node that it destroys.
    GetNode().Destroy();
}

void GoalsTarget::ShowBanner(Node& canvas, const LevelData& levelData) {
    const bool hasCondition = levelData.ConditionType() != ConditionCode::None;
    Node& banner = ui::AddBox(canvas, {hasCondition ? 900 : 740, 262}, "GoalBanner");
    ui::AddBackground(banner, "level/play/banner");
    Node& row = ui::AddRow(banner, 22).SetPosition(Vec2{0, -8});
    ui::AddIcon(row, ObjectiveSprite(levelData.ObjectiveType()), kIconSize);
    ui::AddLabel(row, levelData.Objective(), ui::Outlined(104));
    if (hasCondition) {
        // An empty box that widens the gap between the goal and its condition.
        ui::AddBox(row, {16, 1});
        ui::AddIcon(row, ConditionSprite(levelData.ConditionType()), kIconSize);
    }
    ui::Pin(ui::AddRibbon(banner, Loc("level.goal"), 440, ui::Hue::Teal).node, anchor::kTop, {0, 4}).SetScale(0.8f);
    ui::PopInChildren(row, kEnterSeconds / 2, 0.12f);

    AudioController::PlaySfx("sfx/goal");
    // Starting from zero scale keeps the banner from showing at full size before its entrance.
    banner.SetPosition(kBannerPlace).SetScale(0);
    Animate(banner)
        .ScaleTo(banner, 1, kEnterSeconds, Ease::BackOut)
        .Wait(kBannerSeconds - kEnterSeconds - kLeaveSeconds)
        .MoveTo(banner, {0, LevelHud::kY}, kLeaveSeconds, Ease::BackIn)
        .With()
        .ScaleTo(banner, 0, kLeaveSeconds, Ease::BackIn)
        .Call([&banner] { banner.Destroy(); });
}

}  // namespace game
