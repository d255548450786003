#include "engine/text/Localization.h"
#include "engine/text/Text.h"
#include "game/data/SaveFile.h"
#include "game/widgets/guides/Guides.h"
#include "support/GameFixture.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

using namespace testing;

constexpr int kDiskKilobytes = 300;

/// The game on a small disk of its own, which the test fills.
struct GameFullDiskTest : support::GameFixture {
    void SetUp() override {
        if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
        deviceFolder = disk.Path();
        Restart();
    }

    int SavedGold() const { return ReadSaveFile(disk.Path() / kSaveFileName).value().gold; }

    support::SmallDisk disk{kDiskKilobytes};
};

TEST_F(GameFullDiskTest, ThePlayerIsToldOnceAndWhatWasPlayedIsKeptOnceThereIsRoom) {
    Data().SetGold(100);
    ASSERT_TRUE(Data().SaveData(false));
    Run(1.5f);
    const auto before = disk.Contents();

    disk.Fill();
    Data().SetGold(250);
    EXPECT_FALSE(Data().SaveData(false));
    Step();
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Get(DataController::kFullDiskText)));
    Run(DataController::kWriteNoticeSeconds + 1);
    EXPECT_THAT(Toasts(), IsEmpty());
    Data().SetGold(300);
    EXPECT_FALSE(Data().SaveData(false));
    Data().SetGold(999);  // Not saved: a retry keeps to what the game chose to save.
    Run(12);
    EXPECT_THAT(Toasts(), IsEmpty()) << "once a run is enough";
    EXPECT_EQ(disk.Contents(), before) << "every file is whole, and no failed write left one";

    disk.MakeRoom();
    Run(6);
    EXPECT_EQ(SavedGold(), 300) << "the save is tried again";

    disk.Fill();
    Data().SetGold(400);
    EXPECT_FALSE(Data().SaveData(false));
    disk.MakeRoom();
    Restart();
    EXPECT_EQ(Data().Gold(), 400) << "and once more at quit";
}

// A folder that cannot be written keeps nothing of what is played: the player hears of it before playing, not at the
// first save. As root may write to any folder, a disk mounted read-only stands for them all.
TEST_F(GameFullDiskTest, AFolderThatCannotBeWrittenIsToldAtOnceAndNamed) {
    Data().SetGold(100);
    ASSERT_TRUE(Data().SaveData(false));
    app.reset();
    services.reset();
    disk.SetReadOnly(true);
    Restart();
    Step();
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Get(DataController::kUnwritableFolderText, disk.Path().string())));
    EXPECT_EQ(Data().Gold(), 100);
    Data().SetGold(200);
    EXPECT_FALSE(Data().SaveData(false));
    Run(DataController::kWriteNoticeSeconds + 6);
    EXPECT_THAT(Toasts(), IsEmpty()) << "once a run is enough";
    app.reset();
    services.reset();
    disk.SetReadOnly(false);
}

}  // namespace
}  // namespace game
