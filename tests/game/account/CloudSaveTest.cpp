#include "engine/scene/SceneManager.h"
#include "engine/text/Localization.h"
#include "game/account/AccountAlert.h"
#include "game/account/DatabaseController.h"
#include "game/ads/house/AdsCampaign.h"
#include "game/config/ItemType.h"
#include "game/data/EventDataController.h"
#include "game/frame/SceneNames.h"
#include "game/menu/rewards/RewardPanelController.h"
#include "game/settings/SettingPanelController.h"
#include "platform/Settings.h"
#include "platform/files/JsonFile.h"
#include "platform/files/RecordFile.h"
#include "platform/net/Reachability.h"
#include "platform/outside/Accounts.h"
#include "support/GameFixture.h"

// Two devices share one cloud folder. The player acts by taps.
namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class CloudSaveTest : public support::GameFixture {
protected:
    /// The phone has signed in and uploaded a save with 100 gold and 10 rubies.
    void SetUp() override {
        SwitchTo("phone");
        SignIn();
        Earn(100, 10);
    }

    void SwitchTo(const std::string& device, const std::string& account = "ada") {
        deviceFolder = dataFolder / device;
        platform::SaveJsonFile(deviceFolder / "settings.json",
                               platform::Settings{.account = account, .cloudFolder = "../cloud"});
        Restart();
        UseEmptyScenes();
        if (!IsSignedIn()) SetLoginType(LoginType::Guest);
    }

    void Earn(int gold, int ruby) {
        clock.Advance(60);
        Data().SetGold(gold);
        Data().SetRuby(ruby);
        Data().SaveData(true);
    }

    void SignIn() {
        SettingPanelController::Show();
        TapNode("Login");
        TapNode("SignIn");
    }

    void SignOut() {
        SettingPanelController::Show();
        TapNode("LogOut");
        Run(1);
    }

    std::filesystem::path Node() { return dataFolder / "cloud" / (services->Accounts().UserId() + ".json"); }
    std::pair<int, int> InCloud() { return Wealth(platform::LoadJsonFile<DatabaseClient>(Node()).GameData); }
    static std::pair<int, int> OnDevice() { return Wealth(Data().gameData); }
    static std::pair<int, int> Wealth(const GameData& save) { return {save.gold, save.ruby}; }
};

TEST_F(CloudSaveTest, TheSaveThatIsAheadInEverythingWinsWithoutAQuestion) {
    EXPECT_EQ(InCloud(), std::pair(100, 10));

    SwitchTo("tablet");
    Earn(50, 10);
    SignIn();
    Restart();
    EXPECT_EQ(OnDevice(), std::pair(100, 10));
    EXPECT_TRUE(IsSignedIn());

    SwitchTo("laptop");
    Earn(300, 10);
    SignIn();
    Data().SaveData(true);
    EXPECT_EQ(InCloud(), std::pair(300, 10));
}

TEST_F(CloudSaveTest, WithinOneAccountACloudCopyThatIsBehindWinsOnlyIfItIsNewer) {
    SignOut();
    SwitchTo("tablet");
    SignIn();
    Earn(20, 10);  // Spent there.

    SwitchTo("phone");
    SignIn();
    EXPECT_EQ(OnDevice(), std::pair(20, 10));

    SignOut();
    Earn(70, 10);
    EXPECT_EQ(InCloud(), std::pair(20, 10));
    SignIn();
    EXPECT_EQ(OnDevice(), std::pair(70, 10));
}

TEST_F(CloudSaveTest, WhenNeitherIsAheadThePlayerChoosesAndNothingIsUploadedUntilThen) {
    const std::pair<std::string, std::pair<int, int>> choices[] = {{"CloudSave", {100, 10}}, {"LocalSave", {500, 1}}};
    for (const auto& [choice, kept] : choices) {
        SwitchTo("device for " + choice);
        Earn(500, 1);
        SignIn();
        TapNode("Continue");
        ASSERT_TRUE(Find<AccountAlert>()) << "Continue acted before a choice";
        Data().SaveData(true);
        EXPECT_EQ(InCloud(), std::pair(100, 10));

        TapNode(choice);
        TapNode("Continue");
        EXPECT_EQ(OnDevice(), kept);
        EXPECT_EQ(InCloud(), kept);
        EXPECT_TRUE(IsSignedIn());
    }
}

TEST_F(CloudSaveTest, ClosingTheChoiceOrQuittingOnItLeavesAGuestAndBothSaves) {
    SwitchTo("tablet");
    for (const bool quits : {true, false}) {
        Earn(500, 1);
        SignIn();
        ASSERT_TRUE(Find<AccountAlert>());
        quits ? SwitchTo("tablet") : TapNode("Close");
        Data().SaveData(true);
        EXPECT_FALSE(IsSignedIn());
        EXPECT_EQ(OnDevice(), std::pair(500, 1));
        EXPECT_EQ(InCloud(), std::pair(100, 10));
    }
}

TEST_F(CloudSaveTest, ASecondAccountOnTheSameDeviceNeverWritesTheFirstOnesNode) {
    const auto firstNode = Node();
    const auto before = platform::ReadFile(firstNode);
    SignOut();
    SwitchTo("phone", "grace");
    SignIn();
    Earn(7, 7);
    EXPECT_EQ(InCloud(), std::pair(7, 7));

    Data().SaveUserID(firstNode.stem());
    Earn(8, 8);
    EXPECT_EQ(platform::ReadFile(firstNode), before);
}

TEST_F(CloudSaveTest, ACancelledSignInOrAnUnreadableCopyChangesNothing) {
    const auto node = Node();
    platform::WriteFile(node, "{broken");
    for (const std::string account : {"", "ada"}) {
        SwitchTo("tablet", account);
        Data().SetGold(5);
        SignIn();
        Data().SaveData(true);
        EXPECT_FALSE(IsSignedIn());
        EXPECT_FALSE(FindNode("LoadingOverlay"));
        EXPECT_EQ(Data().Gold(), 5);
    }
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cloud copy is damaged")));
    EXPECT_EQ(platform::ReadFile(node), "{broken");
    EXPECT_EQ(platform::ReadFile(deviceFolder / "cloud_copy.json.damaged"), "{broken") << "kept beside the save";
    Run(1);
    EXPECT_THAT(TextsIn("DamageNoticePanel"),
                Contains(Localization::Get(DataController::kDamagedCloudText, "cloud_copy.json.damaged")))
        << "and the player told";
}

TEST_F(CloudSaveTest, ALostLocalSaveIsNotUploadedAndSigningInBringsTheCopyBack) {
    platform::DeleteFile(deviceFolder / "data.dat");
    SwitchTo("phone");
    Data().SaveData(true);
    EXPECT_EQ(InCloud(), std::pair(100, 10));
    SignIn();
    EXPECT_EQ(OnDevice(), std::pair(100, 10));
}

TEST_F(CloudSaveTest, TheSignInGiftIsPaidOnce) {
    SettingPanelController::Show();
    TapNode("Account");
    TapNode("Claim");
    EXPECT_EQ(InCloud(), std::pair(100, 60));
    EXPECT_EQ(Data().UnlimitedEnergyDuration(), 1800);
    TapNode("Account");
    EXPECT_FALSE(FindNode("Claim"));
}

TEST_F(CloudSaveTest, OfflineSignOutSaysSoAndWorksOnceBackOnline) {
    platform::WriteFile(DatabaseController::ProfilePicturePath(), "picture");
    SettingPanelController::Show();
    services->Network().Override(false);
    TapNode("LogOut");
    EXPECT_TRUE(IsSignedIn());
    TapNode("OK");
    services->Network().Override(true);
    TapNode("LogOut");
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Prefs().GetInt(kAccountStatusChanged), 1);
    EXPECT_FALSE(platform::FileExists(DatabaseController::ProfilePicturePath()));
}

TEST_F(CloudSaveTest, TheRaisedEnergyCapIsUploadedWithTheRestOfItsPrize) {
    const int gold = Data().Gold();
    std::vector<int> energyInCloud;
    auto& reward = RewardPanelController::Init({.items = {{RewardId::kEnergyCap, 1}, {RewardId::kGold, 40}}});
    // Raising the cap saves and uploads at once, so it is granted after the gold: no upload holds a part of the prize.
    Data().onDataChange.Connect(
        reward, [&] { energyInCloud.push_back(platform::LoadJsonFile<DatabaseClient>(Node()).GameData.energy); });
    reward.OnClickClaim();
    EXPECT_THAT(energyInCloud, ElementsAre(5));
    const GameData inCloud = platform::LoadJsonFile<DatabaseClient>(Node()).GameData;
    EXPECT_EQ(inCloud.energy, 8);
    EXPECT_EQ(inCloud.gold, gold + 40);
}

TEST_F(CloudSaveTest, DeletingTheAccountRemovesTheNodeAndOnlyTheDataFiles) {
    SwitchTo("my.data folder");
    SignIn();
    Win(51, 1);
    Prefs().SetInt("rating", 5);
    platform::WriteFile(deviceFolder / "old.dat.damaged", "x");
    platform::WriteFile(deviceFolder / "notes.txt", "x");

    SettingPanelController::Show();
    TapNode("DeleteAccount");
    services->Network().Override(false);
    TapNode("Yes");
    TapNode("OK");
    EXPECT_EQ(InCloud(), std::pair(100, 10));
    services->Network().Override(true);
    TapNode("Yes");

    EXPECT_EQ(Scenes().ActiveSceneName(), kReLoginScene);
    EXPECT_FALSE(platform::FileExists(Node()));
    EXPECT_FALSE(platform::FileExists(deviceFolder / "old.dat.damaged"));
    EXPECT_TRUE(platform::FileExists(deviceFolder / "notes.txt"));
    Restart();
    EXPECT_FALSE(Prefs().HasKey("rating"));
    EXPECT_EQ(OnDevice(), std::pair(0, 0));
    EXPECT_EQ(EventDataController::Instance().GetLevelState(51, 1), 0);
}

// What a full disk refused waits to be written; a deletion must drop it, or the room that it makes brings it back.
TEST_F(CloudSaveTest, DeletingTheAccountOnAFullDiskBringsNoneOfItsFilesBack) {
    Win(51, 1);
    {
        const platform::WriteFault full(
            [](platform::WriteStep, const std::filesystem::path& file) { return file.extension() == ".dat"; }, ENOSPC);
        Win(51, 2);
        platform::SaveRecordFile(deviceFolder / "ads_inhouse_data.dat", AdsCampaignCollection{.code = 1});
        ASSERT_THAT(platform::KeptWrites(), testing::SizeIs(2));
        SettingPanelController::Show();
        TapNode("DeleteAccount");
        TapNode("Yes");
        EXPECT_EQ(Scenes().ActiveSceneName(), kReLoginScene);
    }
    Run(6);
    Restart();
    EXPECT_EQ(EventDataController::Instance().GetLevelState(51, 1), 0);
    EXPECT_FALSE(platform::FileExists(deviceFolder / "ads_inhouse_data.dat"));
}

}  // namespace
}  // namespace game
