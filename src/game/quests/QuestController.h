#pragma once

#include <memory>
#include <vector>

#include "game/frame/Singleton.h"
#include "game/quests/Quest.h"

namespace game {

/// Owns the pool of quests and the three of the current cycle, one of each tier. A cycle lasts twelve hours, and the
/// next one begins with the first run after that.
class QuestController final : public Singleton<QuestController> {
public:
    static constexpr int kTiers = 3;

    std::vector<std::unique_ptr<Quest>> registerQuests;
    /// One for each row of the panel.
    std::vector<Quest*> activeQuests;
    /// A cycle began in this run, and the player has yet to look.
    bool newQuestActived = false;
    bool hasInit = false;

    static bool IsQuestUnlocked();
    /// Takes up the stored cycle or begins a new one: once a run, as soon as quests are unlocked. The rows are there at
    /// once, but nothing counts until the new cycle's files are written and a quarter of a second has passed.
    static void InitiateQuest();
    /// Negative once the cycle is over.
    static double SecondsLeft();
    /// Whether this cycle's chest was claimed.
    static bool ClaimState();
    static void SetClaimState(bool claimed);
    /// The rewarded video that renews a row.
    static std::string AdsName(int index);

    void LoadFromJson();
    void SaveToJson() const;
    bool HasClaimableQuest() const;
    bool HasUncompletedQuest() const;
    int ClaimedCount() const;
    void ClaimQuest(int index);
    /// Replaces a row's quest by another of its tier. False, with nothing changed, when there is no other.
    bool RenewQuest(int index);

private:
    void OnPause(bool paused) override;
    void OnQuit() override { SaveToJson(); }
    Routine SetUpCycle();
    Routine StartCycle();
    void GatherActiveQuests();
    /// An unlocked quest of the tier other than `besides`; null when there is none.
    Quest* Draw(int tier, const Quest* besides = nullptr) const;
};

}  // namespace game
