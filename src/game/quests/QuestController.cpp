/*
 * Runs the twelve-hour cycle of daily quests. InitiateQuest starts SetUpCycle, which loads the
 * pool and its progress, goes on with the quests marked as active or draws new ones, then reads
 * the files back and registers the unclaimed ones for messages. registerQuests owns the quests and
 * activeQuests only points into it, so the pool must stay in place while rows are in use. Claims
 * and renewals work on rows and write the files of the quests they touch.
 */
#include "game/quests/QuestController.h"

#include <algorithm>

#include "game/ads/AdsController.h"
#include "game/data/DataController.h"
#include "game/quests/QuestKinds.h"

namespace game {
namespace {

constexpr auto QUEST_TIMESTAMP = "quest_timestamp";
constexpr auto REWARD_STATE = "quest_reward_state";
constexpr double kCycleSeconds = 12 * 60 * 60;
/// How long a run waits, after setting up the cycle, before its quests start counting.
constexpr float kSettleSeconds = 0.25f;

}  // namespace

bool QuestController::IsQuestUnlocked() {
    return DataController::Instance().GetLevelState(2, 1) > 0;
}

void QuestController::InitiateQuest() {
    // hasInit is set last, so a call made while quests are still locked can be repeated.
    if (!instance || !IsQuestUnlocked() || std::exchange(instance->hasInit, true)) return;
    instance->StartRoutine(instance->SetUpCycle());
}

Routine QuestController::SetUpCycle() {
    registerQuests = LoadQuestPool();
    // The rows are there at once; their quests start counting only once the cycle has settled.
    LoadFromJson();
    GatherActiveQuests();
    // A missing row also starts a new cycle, even with time left.
    if (SecondsLeft() < 0 || std::ssize(activeQuests) < kTiers) co_await StartCycle();
    co_await Seconds(kSettleSeconds);
    LoadFromJson();
    GatherActiveQuests();
    // A claimed quest has nothing more to count.
    for (Quest* quest : activeQuests) {
        if (!quest->isClaimed) quest->Register();
    }
}

Routine QuestController::StartCycle() {
    newQuestActived = true;
    SetClaimState(false);
    for (int row = 0; row < kTiers; ++row) AdsController::ResetAdsCount(AdsName(row));
    Prefs().SetFloat(QUEST_TIMESTAMP, static_cast<float>(DataController::UtcStamp()));
    std::vector<Quest*> picks;
    // A tier without an eligible quest adds no row.
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (Quest* quest = Draw(tier)) picks.push_back(quest);
    }
    // The rows read as new at once; the files follow, one a frame.
    for (const auto& quest : registerQuests) quest->Reset();
    activeQuests = picks;
    for (const auto& quest : registerQuests) {
        quest->Deactive();
        co_await NextFrame();
    }
    // This must follow the loop above, since Deactive clears isActivated and the picks are in the
    // pool too.
    for (Quest* quest : picks) {
        quest->Active();
        co_await NextFrame();
    }
}

void QuestController::GatherActiveQuests() {
    activeQuests.clear();
    for (const auto& quest : registerQuests) {
        if (quest->isActivated) activeQuests.push_back(quest.get());
    }
}

Quest* QuestController::Draw(int tier, const Quest* besides) const {
    std::vector<Quest*> eligible;
    for (const auto& quest : registerQuests) {
        if (quest->tier == tier && quest.get() != besides && quest->MeetUnlockRequirement())
            eligible.push_back(quest.get());
    }
    return eligible.empty() ? nullptr : Random::Pick(eligible);
}

double QuestController::SecondsLeft() {
    // Two hours into a cycle this is 43200 - 7200 = 36000; after thirteen hours it is -3600.
    return Prefs().GetFloat(QUEST_TIMESTAMP) + kCycleSeconds - DataController::UtcStamp();
}

bool QuestController::ClaimState() {
    return Prefs().GetInt(REWARD_STATE) == 1;
}

void QuestController::SetClaimState(bool claimed) {
    Prefs().SetInt(REWARD_STATE, claimed ? 1 : 0);
}

std::string QuestController::AdsName(int index) {
    return fmt::format("quest_ads_{}", index + 1);
}

void QuestController::LoadFromJson() {
    for (const auto& quest : registerQuests) quest->LoadFromJson();
}

void QuestController::SaveToJson() const {
    // The others were written when they left play, and have not changed since.
    for (const Quest* quest : activeQuests) quest->SaveToJson();
}

void QuestController::OnPause(bool paused) {
    if (paused) SaveToJson();
}

bool QuestController::HasClaimableQuest() const {
    return std::ranges::any_of(activeQuests, [](const Quest* q) { return q->IsCompleted() && !q->isClaimed; });
}

bool QuestController::HasUncompletedQuest() const {
    return std::ranges::any_of(activeQuests, [](const Quest* q) { return !q->IsCompleted() && !q->isClaimed; });
}

int QuestController::ClaimedCount() const {
    return static_cast<int>(
        std::ranges::count_if(activeQuests, [](const Quest* q) { return q->IsCompleted() && q->isClaimed; }));
}

void QuestController::ClaimQuest(int index) {
    // An index outside the rows throws. Paying the coins is left to the caller.
    Quest& quest = *activeQuests.at(index);
    quest.isClaimed = true;
    quest.SaveToJson();
}

bool QuestController::RenewQuest(int index) {
    // A reference to the row's pointer, so that the assignment below swaps the quest in the list
    // itself.
    Quest*& row = activeQuests.at(index);
    // Drawn before anything is changed, so a failure leaves the old quest counting.
    Quest* next = Draw(row->tier, row);
    if (!next) return false;
    row->Deactive();
    next->Active();
    next->Register();
    row = next;
    return true;
}

}  // namespace game
