/*
 * Pops up a gold card that plays one quest's progress from the count last shown to the present
 * one, then fades and destroys itself. Show builds the node, and Init copies what it needs from
 * the quest and starts the routine that runs the rest.
 */
#include "game/quests/QuestFloatUpNotification.h"

namespace game {

void QuestFloatUpNotification::Show(const Quest& quest) {
    Node& card = ui::AddCardRow(ui::EffectsCanvas(), {760, 170}, "ui/card_gold").SetName("QuestFloatUp");
    // Below the purse, above the names of the buildings and clear of the buttons along the screen's foot.
    constexpr float kBelowTopBar = -230;
    ui::Pin(card, anchor::kTop, {0, kBelowTopBar}).Add<QuestFloatUpNotification>().Init(quest);
}

void QuestFloatUpNotification::Init(const Quest& quest) {
    constexpr float kWidth = 560;
    icon = ui::AddIcon(GetNode(), "icons/quest", 120);
    Node& words = ui::AddColumn(GetNode(), 2);
    ui::AddLabel(words, quest.Name(), ui::Plain(38), {kWidth, 46});
    ui::AddLabel(words, quest.Description(), ui::kNote, {kWidth, 40});
    const int goal = quest.rewardThreshold;
    // Both ends of the run are capped at the goal: with a goal of 10, a tmpCount of 4 and a count
    // of 13, the bar goes from 4 to 10.
    const int from = std::min(quest.tmpCount, goal);
    progressBar = ui::AddProgressBar(words, {.size = {kWidth, 44}}).SetProgress(from, goal);
    StartRoutine(DoQuestAnimation(from, std::min(quest.count, goal), goal));
}

Routine QuestFloatUpNotification::DoQuestAnimation(int from, int to, int goal) {
    constexpr float kFillSeconds = 0.75f;
    ui::PopIn(GetNode());
    co_await Seconds(0.5f);
    progressBar->FillTo(static_cast<float>(to) / static_cast<float>(goal), kFillSeconds);
    for (const double end = Time::Now() + kFillSeconds; Time::Now() < end;) {
        // The figure follows the bar's moving value; the floor at `from` keeps rounding down from
        // showing less than the start.
        const int shown = std::max(from, static_cast<int>(progressBar->Value() * static_cast<float>(goal)));
        progressBar->Label().SetText(fmt::format("{}/{}", shown, goal));
        co_await NextFrame();
    }
    // The loop ends by the clock, so the exact end figure is set here.
    progressBar->SetProgress(to, goal);
    if (to == goal) icon->SetSprite("icons/tick");
    co_await Seconds(0.6f);
    Animate(GetNode()).FadeTo(GetNode(), 0, 0.25f).Call([this] { GetNode().Destroy(); });
}

}  // namespace game
