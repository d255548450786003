/*
 * Moves the app through its launch and its scene changes in simulated time and compares the names
 * of the loaded scenes at chosen moments. Each test puts empty scenes in place before it asks for
 * a change, and then lets Run or Step pass the frames that the change needs. The launch tests
 * depend on the delays of the first and the login scene, so a change to those delays moves their
 * numbers of seconds.
 */
#include "engine/scene/SceneManager.h"
#include "game/account/LoginType.h"
#include "game/frame/SceneController.h"
#include "game/widgets/Widgets.h"
#include "platform/files/Files.h"
#include "platform/outside/RemoteConfig.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

class SceneFlowTest : public support::GameFixture {
protected:
    void Launch() {
        RestartUnloaded();
        UseEmptyScenes();
        Scenes().LoadNow(kFirstScene);
    }

    static std::vector<std::string> LoadedScenes() {
        std::vector<std::string> names;
        for (const auto& scene : Scenes().Loaded()) names.push_back(scene->Name());
        return names;
    }
};

TEST_F(SceneFlowTest, ANewPlayerGoesToTheFirstLevelAndAReturningOneToTheMenu) {
    platform::WriteFile(dataFolder / "remote_config.json", R"({"showshopfull":"1"})");
    Launch();
    Run(3.9f);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kFirstScene));
    // 3.9 + 2.5 = 6.4 seconds after the launch the login scene shows and the save is still unread.
    // The 0.7 after it make 7.1, the time that the later launches run in one go.
    Run(2.5f);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kLoginScene));
    EXPECT_FALSE(Data().IsLoaded());
    Run(0.7f);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kFirstPlayScene));
    EXPECT_EQ(Data().currentChapter, 1);
    EXPECT_EQ(Data().isShopGamePlay, 1);
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_EQ(Prefs().GetInt("MAX_ENERGY"), 5);
    EXPECT_TRUE(Prefs().HasKey("language_code"));

    Win(1, 1);
    // The relaunch knows of the win only through storage, so the save has to come before it.
    Data().SaveData(false);
    Launch();
    Run(7.1f);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kMainMenuScene));
}

TEST_F(SceneFlowTest, TheGameStartsWithoutThePlatformsServices) {
    struct Unavailable : platform::RemoteConfig {
        void CheckAvailability(std::function<void(bool)> done) override { done(false); }
        void SetDefaults(Values) override {}
        // Fails the test if the game fetches although it was told that the service is unavailable.
        void Fetch(std::function<void(bool)>) override { ADD_FAILURE() << "fetched"; }
        void Activate() override {}
        const Values& AllValues() const override { return none; }
        Values none;
    } unavailable;
    Launch();
    services->Replace<platform::RemoteConfig>(unavailable);
    Run(7.1f);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kFirstPlayScene));
    // The app still refers to the local `unavailable`, which dies with this function, so the app
    // has to go first.
    app.reset();
}

TEST_F(SceneFlowTest, AChangeSavesFirstAndFinishesWhileTimeStandsStill) {
    UseEmptyScenes();
    Time::SetScale(0);
    Data().SetGold(40);
    SceneController::Instance().LoadScene(kMainMenuScene, true);
    // Reads the save back before a frame has passed: the 40 survives only if LoadScene wrote it at
    // once.
    Data().LoadLocalData();
    EXPECT_EQ(Data().Gold(), 40);

    std::vector<float> shown;
    // Step runs after the body, so the bar is also looked at before the first frame. Only values
    // that differ from the last one are kept.
    for (int frame = 0; frame < 60; ++frame, Step()) {
        const auto* bar = Find<ui::ProgressBar>();
        if (bar && (shown.empty() || shown.back() != bar->Value())) shown.push_back(bar->Value());
    }
    EXPECT_THAT(shown, ElementsAre(0, 0.5f, 0.82f, 0.88f, 0.94f, 1));
    EXPECT_THAT(LoadedScenes(), ElementsAre(kMainMenuScene));
}

TEST_F(SceneFlowTest, TwoChangesAtOnceLeaveOneScene) {
    UseEmptyScenes();
    SceneController::Instance().LoadScene(kMainMenuScene, false);
    SceneController::Instance().LoadScene(kFirstPlayScene, false);
    Run(2);
    EXPECT_THAT(LoadedScenes(), ElementsAre(kFirstPlayScene));
}

}  // namespace
}  // namespace game
