/*
 * Builds the daily quest panel: a countdown, one row for each active quest and a chest for
 * finishing them. A claim in any row refreshes every row and then the chest, whose state is worked
 * out afresh from QuestController each time. Update only rewrites the clock.
 */
#include "game/quests/QuestPanelController.h"

#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/quests/QuestController.h"
#include "game/quests/QuestElementController.h"

namespace game {
namespace {

constexpr int kChestMinutes = 30;

}  // namespace

void QuestPanelController::Build() {
    const ui::FrameOptions frame{.title = Loc("quest.title"),
                                 .size = {QuestElementController::kWidth + 128, 0},
                                 .onClose = [this] { Close(); },
                                 .spacing = 10};
    Node& content = ui::AddFrame(Body(), frame).Content();
    Node& clock = ui::AddRow(content);
    questTittle = ui::AddLabel(clock, "", ui::Plain(34));
    countDownText = ui::AddTimeChip(clock, "", 340).text;
    // Rows are given a position in activeQuests, not a quest, and their number is fixed while the
    // panel is open.
    for (int index = 0; index < std::ssize(QuestController::Instance().activeQuests); ++index) {
        rows.emplace_back(QuestElementController::AddTo(content, index));
        rows.back()->claimed.Connect(this, [this] {
            // The gold of one row can complete another.
            for (const auto& row : rows) row->UpdateElementDetail();
            UpdatePanelDisplay();
        });
    }
    AddChest(content);
    UpdatePanelDisplay();
}

// The guide text, the claim button and the tick share one slot. All three are created here, and
// UpdatePanelDisplay must run afterwards to leave just one of them active.
void QuestPanelController::AddChest(Node& content) {
    constexpr Vec2 kSlot{440, 110};
    Node& card = ui::AddCardRow(content, {QuestElementController::kWidth, 160}, "ui/card_gold").SetName("Chest");
    giftBox = ui::AddIcon(card, "icons/chest_teal", 140);
    ui::Pulse(giftBox->GetNode());
    progress = ui::AddProgressBar(card, {.size = {546, 60}, .hue = ui::Hue::Gold});
    Node& slot = ui::AddBox(card, kSlot);
    guideText = ui::AddLabel(slot, Loc("quest.guide"), ui::Plain(32), kSlot).GetNode();
    claimBtn = ui::AddButton(slot, "Claim", Loc("common.claim"), [this] { OnClickClaim(); }).GetNode();
    tick = ui::AddIcon(slot, "icons/tick", 100).GetNode();
}

void QuestPanelController::Update() {
    // Held at zero, so a cycle that has run out shows no negative time.
    const auto left = static_cast<float>(std::max(QuestController::SecondsLeft(), 0.0));
    using enum ui::TimeUnit;
    countDownText->SetText(ui::FormatUnits({{kHours, DataController::GetHours(left)},
                                            {kMinutes, DataController::GetMinutes(left)},
                                            {kSeconds, DataController::GetSeconds(left)}}));
}

void QuestPanelController::UpdatePanelDisplay() {
    const QuestController& quests = QuestController::Instance();
    // The chest is pending while a quest is uncompleted or completed but unclaimed, and also when
    // there are no rows, since an empty list would otherwise pass as all done. Past that,
    // ClaimState alone decides between the claim button and the tick.
    const bool isPending = rows.empty() || quests.HasUncompletedQuest() || quests.HasClaimableQuest();
    const bool isOpened = !isPending && QuestController::ClaimState();
    guideText->SetActive(isPending);
    claimBtn->SetActive(!isPending && !isOpened);
    tick->SetActive(isOpened);
    giftBox->SetSprite(isOpened ? "icons/chest_teal_open" : "icons/chest_teal");
    questTittle->SetText(Loc(isOpened ? "daily_tittle_mission_next" : "daily_tittle_mission_end"));
    // Counts claimed quests: with two claimed and a third completed but unpaid, the bar still
    // stands at two.
    const int done = quests.ClaimedCount();
    progress->SetProgress(done, QuestController::kTiers);
    progress->Label().SetText(
        fmt::format("{} {}/{}", Localization::Get("achi_complete"), done, QuestController::kTiers));
}

void QuestPanelController::OnClickClaim() {
    // Closing comes first, and a refused close ends the claim before anything is recorded or paid.
    if (!Close()) return;
    QuestController::SetClaimState(true);
    RewardOffer chest{.unlimitedMinutes = kChestMinutes,
                      .onClose = [] { LogEarned("unlimit energy", "quest_panel", kChestMinutes); }};
    // An id of zero or less adds no item, and the chest then holds just its 30 unlimited minutes.
    if (const int itemId = DataController::Instance().GetRandomItemId(); itemId > 0) chest.items.push_back({itemId, 1});
    RewardPanelController::Init(std::move(chest));
}

}  // namespace game
