#include <fstream>

#include "engine/text/Localization.h"
#include "game/data/SaveFile.h"
#include "platform/files/FolderLock.h"
#include "platform/outside/RemoteConfig.h"
#include "support/GameFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace testing;

class DataFolderTest : public support::GameFixture {};

// A damaged file is kept aside at the start. Where the player would notice what it held, the first screen of play
// says what was lost and names the copy, in the player's language; a file that the game makes again with nothing lost
// stays in the log.
TEST_F(DataFolderTest, EveryLossThatThePlayerWouldNoticeIsToldOnScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"data.dat", DataController::kDamagedSaveText},
        {"event_data.dat", DataController::kDamagedEventsText},
        {"prefs.json", DataController::kDamagedPrefsText},
        {"settings.json", DataController::kDamagedSettingsText},
        {"device_id", nullptr},
        {"user_id", nullptr},
        {"remote_config.json", nullptr},
        {"notifications.json", nullptr},
        {"ads_data.dat", nullptr},
    };
    for (const auto& [name, text] : cases) {
        const platform::TempFolder folder;
        deviceFolder = folder.Path();
        ASSERT_TRUE(platform::WriteFile(folder / name, "{\x01 cut off"));
        Restart();
        services->RemoteConfig().Fetch([](bool) {});
        Run(1);
        const std::string keptAs = std::string(name) + ".damaged";
        EXPECT_THAT(errors.Take(), Contains(AllOf(HasSubstr(name), HasSubstr("it was kept as " + keptAs)))) << name;
        if (text) {
            EXPECT_THAT(TextsIn("DamageNoticePanel"), ElementsAre(Localization::Get(text, keptAs), _)) << name;
        } else {
            EXPECT_THAT(TextsIn("DamageNoticePanel"), IsEmpty()) << name;
        }
        app.reset();
    }
}

// A restored backup or a sync tool puts a copy in the place of the data folder while the game runs; a second copy of
// the game may then start on it and win a level. This one must write nothing over that, and say why at once.
TEST_F(DataFolderTest, AFolderPutInThePlaceOfTheDataFolderIsNotWrittenOver) {
    const fs::path folder = deviceFolder;
    const fs::path old = folder.string() + ".old";
    Data().SetGold(100);
    ASSERT_TRUE(Data().SaveData(false));
    Run(1.5f);

    fs::rename(folder, old);
    fs::copy(old, folder, fs::copy_options::recursive);
    EXPECT_NO_THROW(platform::FolderLock{folder}) << "a second copy can start on it";
    GameData won = Data().gameData;
    won.gold = 500;
    std::ofstream(folder / kSaveFileName, std::ios::binary | std::ios::trunc) << EncodeSave(won);
    const std::string theirs = platform::ReadFile(folder / kSaveFileName).value();

    Data().SetGold(250);
    EXPECT_FALSE(Data().SaveData(false));
    Step();
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Get(DataController::kReplacedFolderText, folder.string())));
    Run(DataController::kWriteNoticeSeconds + 6);
    EXPECT_THAT(Toasts(), IsEmpty()) << "once a run is enough";
    app.reset();  // Quitting writes the preferences and tries the kept writes again.
    EXPECT_EQ(platform::ReadFile(folder / kSaveFileName), theirs);

    Restart();
    EXPECT_EQ(Data().Gold(), 500) << "the other copy's win is kept";
    app.reset();
    services.reset();
    fs::remove_all(old);
}

}  // namespace
}  // namespace game
