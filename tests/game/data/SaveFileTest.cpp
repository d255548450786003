/*
 * Checks the save file from its exact bytes up to what survives a damaged file, a failed write and
 * a killed process. The tests put bytes straight into the data folder, let the game load or save,
 * and read the file back to compare. The rule behind them is that the file on disk is one whole
 * save, the old or the new, and that bytes which cannot be read are kept beside it before a new
 * save takes their place.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "game/data/EventDataController.h"
#include "game/data/SaveFile.h"
#include "platform/files/Files.h"
#include "platform/files/Nrbf.h"
#include "platform/json/Json.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using namespace std::string_literals;
using platform::ReadFile;
using platform::WriteStep;
using testing::ElementsAre;
using testing::HasSubstr;

// The s suffix keeps the zero bytes: read as a plain C string, the header would end at its first
// byte and be empty.
const std::string kHeader = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;

class SaveFileTest : public support::GameFixture {
protected:
    const std::filesystem::path file = dataFolder / "data.dat";
};

TEST(SaveBytesTest, AreTheHeaderTheLengthTheTextAndTheEndMark) {
    GameData save;
    save.gold = 1234;
    // A letter of two bytes in UTF-8 shows that the length counts bytes, not letters, and that the
    // letter is written as it is, not as an escape.
    save.userID = "é";
    const std::string text =
        R"({"xp":0,"gold":1234,"ruby":0,"energy":0,"energyTimeStamp":0.0,"unlimitedEnergyTimeStamp":0.0,)"
        R"("IceCreamTimeStamp":0.0,"videoRewardTimeStamp":0.0,"videoRewardTimeStampRelax":0.0,"pbTimeStamp":0.0,)"
        R"("unlimitedEnergyTime":0,"IceCreamTimeDuration":0,"videoRewardDuration":0,"videoRewardDurationRelax":0,)"
        R"("pbTimeDuration":0,"gameResultRecords":[],"customerCollection":[],"restaurantRewardRecords":[],)"
        R"("itemStates":[],"machineStates":[],"ingredientStates":[],"levelStates":[],)"
        R"("achivementDatas":{"ListAchivementData":[]},"completedTutorials":[],"IceCreamLevel":0,"userID":"é",)"
        R"("SaveTime":0,"userIapValue":0.0,"payingType":"","testDATA":0,"RemoveAds":0,"hasClaimLoginReward":0,)"
        R"("canShowRemoveAds":0,"Subscribed":0,"pbLevel":0,"pbRuby":0,"hasAllowATT":0})";
    // The length is stored seven bits to a byte, the low ones first, with 128 added when another
    // byte follows. A text of 700 bytes would give 700 % 128 + 128 = 188 and then 700 / 128 = 5.
    // Two bytes hold lengths from 128 to 16383.
    const std::string length = {static_cast<char>(text.size() % 128 + 128), static_cast<char>(text.size() / 128)};
    EXPECT_EQ(EncodeSave(save), kHeader + length + text + "\x0b");
}

TEST_F(SaveFileTest, AnOlderShortSaveWithATailLoadsAndIsCompleted) {
    const std::string text = R"({"gold":77,"unknown":[1],"levelStates":[{"chapterId":1,"id":2,"level":3}]})";
    // The text is shorter than 128 bytes, so its length fits one byte. What follows the first end
    // mark looks like the rest of a longer save that was written over, and the load has to stop
    // before it.
    platform::WriteFile(file, kHeader + static_cast<char>(text.size()) + text + "\x0b" + R"(old":0})" + "\x0b");
    Restart();
    EXPECT_EQ(Data().Gold(), 77);
    EXPECT_EQ(Data().gameData.levelStates.size(), Levels().LoadAllLevels().size());
    EXPECT_EQ(Data().GetLevelState(1, 2), 3);
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideBeforeANewOneStarts) {
    const std::string whole = ReadFile(file).value();
    // The last two are framed as a save should be and fail only in their JSON: one is null, the
    // other has a text where a number belongs.
    const std::string damaged[] = {
        "", whole.substr(0, whole.size() / 2), kHeader.substr(0, 17) + "\x08\x08\x2a\x00\x00\x00\x0b"s,
        platform::EncodeNrbfString("null"), platform::EncodeNrbfString(R"({"gold":"lots"})")};
    for (const std::string& bytes : damaged) {
        platform::WriteFile(file, bytes);
        // Gold left in memory must not reach the new save, which is why the file is expected to
        // hold 0 and not 5.
        Data().SetGold(5);
        Data().LoadLocalData();
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("data.dat is damaged")));
        EXPECT_EQ(ReadSaveFile(file).value().gold, 0);
        EXPECT_EQ(ReadFile(dataFolder / "data.dat.damaged"), bytes);
        // Removed so that the next turn cannot pass on the copy that this one left.
        platform::DeleteFile(dataFolder / "data.dat.damaged");
    }
}

TEST_F(SaveFileTest, AWriteThatFailsAtAnyStepLeavesTheOldSaveAndSaysSo) {
    const auto before = ReadFile(file);
    Data().SetGold(900);
    for (const auto step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        const platform::WriteFault fault(step);
        EXPECT_FALSE(Data().SaveData(false));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Cannot write")));
        EXPECT_EQ(ReadFile(file), before);
    }
    EXPECT_TRUE(Data().SaveData(false));
    EXPECT_EQ(ReadSaveFile(file).value().gold, 900);
}

TEST_F(SaveFileTest, AProcessKilledWhileSavingLeavesTheOldSaveOrTheNew) {
    constexpr int kKills = 300;
    GameData shorter;
    shorter.gold = 1;
    GameData longer = shorter;
    // The two saves differ greatly in length, so a file cut short or mixed from both equals
    // neither image.
    longer.userID.assign(40'000, 'x');
    const std::string images[] = {EncodeSave(shorter), EncodeSave(longer)};
    ASSERT_TRUE(WriteSaveFile(file, shorter));

    std::mt19937 random(1);
    std::set<std::string> found;
    for (int kill = 0; kill < kKills; ++kill) {
        // The child closes its writing end after its first save, and the parent waits for that, so
        // the kill falls among later saves and not before the loop has begun.
        int firstSaveDone[2];
        ASSERT_EQ(pipe(firstSaveDone), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Starting at the kill's number makes the first save alternate between the two, and
            // the child never leaves this loop by itself.
            for (int turn = kill;; ++turn) {
                WriteSaveFile(file, turn % 2 ? longer : shorter);
                if (turn == kill) close(firstSaveDone[1]);
            }
        }
        // The parent has to close its own copy too: the read below returns 0 only when no writing
        // end is open, and would wait forever otherwise.
        close(firstSaveDone[1]);
        char nothing = 0;
        EXPECT_EQ(read(firstSaveDone[0], &nothing, 1), 0);
        close(firstSaveDone[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5000));
        ::kill(child, SIGKILL);
        // Waits until the child is gone, so that nothing can still change the file while it is
        // read.
        waitpid(child, nullptr, 0);

        const std::string bytes = ReadFile(file).value();
        ASSERT_TRUE(bytes == images[0] || bytes == images[1]) << "after kill " << kill;
        found.insert(bytes);
    }
    // Had one of the saves never been found, the kills would have shown nothing about replacing
    // one by the other.
    EXPECT_EQ(found.size(), 2u);
}

TEST_F(SaveFileTest, QuittingBeforeTheLoadChangesNeitherStore) {
    Win(51, 3);
    const auto eventFile = dataFolder / "event_data.dat";
    const auto before = std::pair(ReadFile(file), ReadFile(eventFile));
    // Changed in memory after both files were read, so a write at quit would show as a difference.
    Data().SetGold(50);
    RestartUnloaded();
    RestartUnloaded();
    EXPECT_EQ(std::pair(ReadFile(file), ReadFile(eventFile)), before);
    EXPECT_EQ(ReadSaveFile(eventFile).value().GetLevelState(51, 3), 1);
}

}  // namespace
}  // namespace game
