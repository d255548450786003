/*
 * Plays through the quest cycle: the fixture wins levels, starts a cycle and lets it settle, and
 * the tests then restart the game, move the cycle's time stamp or send game messages. What they
 * read back is the three active rows, their counts and the saved data. Quests gain progress
 * through MessageManager, so the tests send messages instead of playing a level.
 */
#include "game/ads/AdsController.h"
#include "game/frame/MessageManager.h"
#include "game/quests/QuestController.h"
#include "platform/files/RecordFile.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class QuestTest : public support::GameFixture {
protected:
    QuestTest() {
        Win(1, 15);
        Win(2, 1);
        Data().SaveData(false);
        QuestController::InitiateQuest();
        // A new cycle ignores messages at first. One second is well past that time, which ends
        // between 0.2 and 0.3 seconds.
        Run(1);
    }

    static QuestController& Quests() { return QuestController::Instance(); }
    // Looks the row up on each call, because a restart or a renewal can put another quest there.
    // An index without a row throws.
    static Quest& Row(int index) { return *Quests().activeQuests.at(index); }
};

TEST_F(QuestTest, ACycleHasOneQuestOfEachTierAndSurvivesARestart) {
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Row(row).tier, row + 1);
    const int id = Row(1).id;
    Row(1).count = 1;
    Restart();
    EXPECT_FALSE(Quests().newQuestActived);
    EXPECT_EQ(Row(1).id, id);
    EXPECT_EQ(Row(1).count, 1);
}

TEST_F(QuestTest, TheNextCycleBeginsAfterTwelveHours) {
    Row(0).count = 1;
    QuestController::SetClaimState(true);
    // Twelve hours are 720 minutes, so these lie five minutes on either side. The first pass must
    // keep the count and the claim, or the second would have nothing left to clear.
    for (const int minutes : {715, 725}) {
        Prefs().SetFloat("quest_timestamp", static_cast<float>(DataController::UtcStamp() - minutes * 60));
        Restart();
        const bool isOver = minutes > 720;
        EXPECT_EQ(Quests().newQuestActived, isOver);
        EXPECT_EQ(QuestController::ClaimState(), !isOver);
        EXPECT_EQ(Row(0).count, isOver ? 0 : 1);
    }
}

TEST_F(QuestTest, NothingCountsUntilTheCycleHasSettled) {
    // Leaves only the Combo Cook quests active, so that one kind of message counts for all three
    // rows.
    for (const auto& quest : Quests().registerQuests) {
        quest->Deactive();
        if (quest->name.starts_with("Combo Cook")) quest->Active();
    }
    Restart();
    ASSERT_FALSE(Quests().newQuestActived);
    // The messages go out 0, 0.2 and 0.3 seconds after the restart. A count of 1 means that only
    // the last was taken.
    for (const float wait : {0.f, 0.2f, 0.1f}) {
        Run(wait);
        MessageManager::SendMessage({TavrenMessageType::OnCombo3, {}});
    }
    for (int row = 0; row < 3; ++row) EXPECT_EQ(Row(row).count, 1) << row;
}

TEST_F(QuestTest, ANewCycleStartsTheRenewalVideosAgainForGood) {
    const std::string offer = QuestController::AdsName(0);
    for (int i = 0; i < 2; ++i) AdsController::OnWatchAdsCompleted(offer);
    Prefs().SetFloat("quest_timestamp", 0);
    Restart();
    ASSERT_TRUE(Quests().newQuestActived);
    // The second restart reads everything from disk again, which shows that the reset was saved.
    // Otherwise the two earlier videos would come back and the stored count would be 3.
    Restart();
    AdsController::OnWatchAdsCompleted(offer);
    auto stored = platform::LoadRecordFile<AdsDataCollection>(dataFolder / "ads_data.dat");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetAdsDataByName(offer)->adsCount, 1);
}

TEST_F(QuestTest, RenewalKeepsTheTierAndFailsWithoutAnotherQuest) {
    const int old = Row(1).id;
    ASSERT_TRUE(Quests().RenewQuest(1));
    EXPECT_NE(Row(1).id, old);
    EXPECT_EQ(Row(1).tier, 2);

    // With every quest outside the rows gone there is nothing to swap in. The renewal then has to
    // fail and leave the present quest active.
    std::erase_if(Quests().registerQuests, [](const auto& quest) { return !quest->isActivated; });
    EXPECT_FALSE(Quests().RenewQuest(1));
    EXPECT_TRUE(Row(1).isActivated);
}

TEST_F(QuestTest, EachKindCountsByItsOwnRule) {
    struct Case {
        std::string name;
        std::vector<Message::Value> data;
        int gain;
    };
    // Some quests add a value from the message and others count one per matching message. 25 adds
    // 25 to Full Till 1 but -25 adds nothing, and Shiny Kitchen 2 takes the 90 out of {2, 90}.
    const Case cases[] = {
        {"Full Till 1", {25}, 25},           {"Full Till 1", {-25}, 0},           {"Cool Head 2", {100000}, 1},
        {"Cool Head 2", {110000}, 0},        {"Just Right 2", {0, 0, 4, 4}, 1},   {"Just Right 2", {0, 1, 0, 0}, 0},
        {"Perfect Host 3", {0, 0, 0, 1}, 0}, {"Winning Ways 1", {0, 1, 1, 1}, 1}, {"Shiny Kitchen 2", {2, 90}, 90}};
    for (const Case& test : cases) {
        auto& pool = Quests().registerQuests;
        Quest& quest = **std::ranges::find(pool, test.name, [](const auto& entry) { return entry->name; });
        // The same quest can appear in several rows of the table, so the count of the case before
        // has to go first. Registering it lets it hear messages even if it is not in an active
        // row.
        quest.Reset();
        quest.Register();
        MessageManager::SendMessage({quest.messageType, test.data});
        EXPECT_EQ(quest.count, test.gain) << test.name;
    }
}

}  // namespace
}  // namespace game
