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

}  // namespace

bool QuestController::IsQuestUnlocked() {
    return DataController::Instance().GetLevelState(2, 1) > 0;
}

void QuestController::InitiateQuest() {
    if (!instance || !IsQuestUnlocked() || std::exchange(instance->hasInit, true)) return;
    QuestController& quests = Instance();
    quests.registerQuests = LoadQuestPool();
    quests.LoadFromJson();
    quests.GatherActiveQuests();
    if (SecondsLeft() < 0 || std::ssize(quests.activeQuests) < kTiers) quests.StartCycle();
    for (Quest* quest : quests.activeQuests) {
        if (!quest->isClaimed) quest->Register();
    }
}

void QuestController::StartCycle() {
    newQuestActived = true;
    SetClaimState(false);
    for (int row = 0; row < kTiers; ++row) AdsController::ResetAdsCount(AdsName(row));
    Prefs().SetFloat(QUEST_TIMESTAMP, static_cast<float>(DataController::UtcStamp()));
    for (const auto& quest : registerQuests) quest->Deactive();
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (Quest* quest = Draw(tier)) quest->Active();
    }
    GatherActiveQuests();
}

void QuestController::GatherActiveQuests() {
    activeQuests.clear();
    for (const auto& quest : registerQuests) {
        if (quest->isActivated) activeQuests.push_back(quest.get());
    }
}

Quest* QuestController::Draw(int tier) const {
    std::vector<Quest*> eligible;
    for (const auto& quest : registerQuests) {
        if (quest->tier == tier && !quest->isActivated && quest->MeetUnlockRequirement())
            eligible.push_back(quest.get());
    }
    return eligible.empty() ? nullptr : Random::Pick(eligible);
}

double QuestController::SecondsLeft() {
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
    Quest& quest = *activeQuests.at(index);
    quest.isClaimed = true;
    quest.SaveToJson();
}

bool QuestController::RenewQuest(int index) {
    Quest*& row = activeQuests.at(index);
    Quest* next = Draw(row->tier);
    if (!next) return false;
    row->Deactive();
    next->Active();
    next->Register();
    row = next;
    return true;
}

}  // namespace game
