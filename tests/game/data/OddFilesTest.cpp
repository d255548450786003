#include "game/data/EventDataController.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/RemoteConfig.h"
#include "support/GameFixture.h"
#include "support/PipeWatch.h"

namespace game {
namespace {

using namespace testing;

// A named pipe in the place of any file that the game reads or adds to at a start must not hold the start up: the game
// names the file in an error and goes on, and keeps what it saves.
class OddFilesTest : public support::GameFixture {};

TEST_F(OddFilesTest, APipeInTheDataFolderHoldsNothingUpAndIsNamed) {
    for (const char* name : {"data.dat", "event_data.dat", "prefs.json", "settings.json", "remote_config.json",
                             "notifications.json", "device_id", "user_id", "analytics.jsonl", "ads_data.dat"}) {
        const platform::TempFolder folder;
        deviceFolder = folder.Path();
        {
            const support::PipeWatch pipe({folder / name});
            Restart();
            EventDataController::Instance().LoadData();
            services->RemoteConfig().Fetch([](bool) {});
            services->Analytics().LogEvent("start", {});
            Data().SetGold(123);
            EXPECT_TRUE(Data().SaveData(false)) << name;
            Run(1.5f);
            app.reset();  // Quitting writes what waits, while the pipe is watched.
            EXPECT_FALSE(pipe.Blocked()) << "the game waited on " << name;
        }
        EXPECT_THAT(errors.Take(), Contains(HasSubstr((folder / name).string()))) << name;
        Restart();
        EXPECT_EQ(Data().Gold(), 123) << name;
        app.reset();
    }
}

}  // namespace
}  // namespace game
