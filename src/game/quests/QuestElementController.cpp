/*
 * Shows one row of the quest panel and handles its claim and renewal. Build creates the widgets
 * once, and UpdateElementDetail fills them from the quest that stands at questIndex, so it must
 * run after Build and again after a renewal. Claims and both kinds of renewal go through
 * QuestController, which changes the quest, while the row itself pays the coins or takes the
 * rubies and saves the player's data.
 */
#include "game/quests/QuestElementController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/ORVController.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/quests/QuestController.h"
#include "game/shop/ShopController.h"

namespace game {
namespace {

constexpr int kRenewalPrice = 5;
// One more than the price, so that a renewal leaves the player at least one ruby; with exactly 5
// the shop opens instead.
constexpr int kLeastRubiesToRenew = 6;
constexpr int kRubyTab = 3;
constexpr auto kSource = "quest_panel";

int PlayerLevel() {
    return DataController::Instance().GetMaxPassedLevelToInt();
}

}  // namespace

QuestElementController& QuestElementController::AddTo(Node& list, int questIndex) {
    Node& card = ui::AddCardRow(list, {kWidth, 176}, "ui/card").SetName(fmt::format("Quest{}", questIndex + 1));
    auto& row = card.Add<QuestElementController>(questIndex);
    row.Build();
    row.UpdateElementDetail();
    return row;
}

void QuestElementController::Build() {
    constexpr float kTextWidth = 700;
    constexpr Vec2 kButton{290, 100};
    reward = ui::AddRewardCell(GetNode(), 0, 0, 136);
    Node& words = ui::AddColumn(GetNode(), 2);
    tittle = ui::AddLabel(words, "", ui::Aligned(ui::Plain(40), anchor::kLeft), {kTextWidth, 50});
    description = ui::AddLabel(words, "", ui::Aligned(ui::kNote, anchor::kLeft), {kTextWidth, 42});
    progressBar = ui::AddProgressBar(words, {.size = {kTextWidth, 46}});

    // The three buttons and the tick share this box, and UpdateElementDetail shows one of them at
    // a time.
    Node& slot = ui::AddBox(GetNode(), kButton);
    claimBtn =
        ui::AddButton(slot, "Claim", Loc("common.claim"), [this] { OnClickClaim(); }, {.size = kButton}).GetNode();
    adsRefreshBtn = ui::AddVideoButton(
                        slot, "Watch", Loc("quest.swap"), [this] { OnClickAdsRefresh(); }, kButton)
                        .GetNode();
    auto& swap = ui::AddButton(slot, "Swap", kRenewalPrice, [this] { OnClickRubyRefresh(); },
                               {.hue = ui::Hue::Teal, .icon = "icons/replay", .size = kButton});
    ui::AddIcon(swap.Face(), "icons/ruby", 56);
    rubyRefreshBtn = swap.GetNode();
    tickIcon = ui::AddIcon(slot, "icons/tick", 100).GetNode();
}

Quest& QuestElementController::GetQuest() const {
    // Looked up at each use, because a renewal puts another quest in the row.
    return *QuestController::Instance().activeQuests.at(questIndex);
}

void QuestElementController::UpdateElementDetail() {
    const Quest& quest = GetQuest();
    ORVController::TaskQuestStartLog(PlayerLevel(), "dm_" + quest.Name());
    tittle->SetText(quest.Name());
    description->SetText(quest.Description());
    reward->SetPicture("icons/gold_2", quest.coinReward);
    // The count can run past the threshold: 12 of 10 fills the bar as 10 of 10.
    progressBar->SetProgress(std::min(quest.count, quest.rewardThreshold), quest.rewardThreshold);
    progressBar->Label().SetText(quest.Progress());

    // A claimed quest shows the tick, a completed one the claim button, and an open one either the
    // video button or, when no video can be shown, the ruby button.
    const bool isOpen = !quest.isClaimed && !quest.IsCompleted();
    const bool hasVideo = isOpen && AdsController::IsRewardVideoAdsReady() &&
                          AdsController::CanShowAds(QuestController::AdsName(questIndex));
    tickIcon->SetActive(quest.isClaimed);
    claimBtn->SetActive(!quest.isClaimed && quest.IsCompleted());
    adsRefreshBtn->SetActive(hasVideo);
    rubyRefreshBtn->SetActive(isOpen && !hasVideo);
}

void QuestElementController::OnClickClaim() {
    const Quest& quest = GetQuest();
    // ClaimQuest sets the flag before the gold is added, so a second tap pays nothing.
    if (quest.isClaimed) return;
    DataController& data = DataController::Instance();
    MainMenuController::IncreaseCoin(claimBtn->WorldPosition(), quest.coinReward);
    QuestController::Instance().ClaimQuest(questIndex);
    data.SetGold(data.Gold() + quest.coinReward);
    ORVController::TaskQuestDoneLog(PlayerLevel(), "dm_" + quest.Name());
    LogEarned("gold", kSource, quest.coinReward);
    data.SaveData(true);
    // Emitted last, so that listeners find the claim and the gold already recorded.
    claimed.Emit();
}

void QuestElementController::OnClickAdsRefresh() {
    const auto onReward = [this] {
        ORVController::AdsLogReward(PlayerLevel(), QuestController::AdsName(questIndex));
        StartRoutine(RenewAfterVideo());
    };
    AdsController::ShowVideoReward(*this, onReward, [] {});
}

Routine QuestElementController::RenewAfterVideo() {
    co_await Seconds(0.1f);
    // The video is reported as completed for this row only if the quest was replaced.
    if (QuestController::Instance().RenewQuest(questIndex)) {
        AdsController::OnWatchAdsCompleted(QuestController::AdsName(questIndex));
    }
    UpdateElementDetail();
}

void QuestElementController::OnClickRubyRefresh() {
    DataController& data = DataController::Instance();
    if (data.Ruby() < kLeastRubiesToRenew) return void(ShopController::OpenShopPanel(kRubyTab));
    // Renewed before the rubies are taken, so that nothing is charged when the tier has no other
    // quest.
    if (!QuestController::Instance().RenewQuest(questIndex)) return;
    data.SetRuby(data.Ruby() - kRenewalPrice);
    LogSpent("ruby", kSource, kRenewalPrice);
    data.SaveData(true);
    UpdateElementDetail();
}

}  // namespace game
