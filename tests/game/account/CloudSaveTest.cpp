#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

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

/// Keeps a file from being deleted, even by root, while it lasts, by its immutable flag.
class Undeletable {
public:
    explicit Undeletable(std::filesystem::path file) : file(std::move(file)) { isHeld = Set(true); }
    ~Undeletable() { Release(); }
    Undeletable(const Undeletable&) = delete;
    Undeletable& operator=(const Undeletable&) = delete;

    /// False where the file system or the user may not set the flag.
    bool IsHeld() const { return isHeld; }
    void Release() { isHeld = isHeld && !Set(false); }

private:
    bool Set(bool immutable) const {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return false;
        int flags = 0;
        bool isSet = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isSet = isSet && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        close(descriptor);
        return isSet;
    }

    std::filesystem::path file;
    bool isHeld = false;
};

class CloudSaveTest : public support::GameFixture {
protected:
    /// The phone has signed in and uploaded a save with 100 gold and 10 rubies.
    void SetUp() override {
        SwitchTo("phone");
        SignIn();
        Earn(100, 10);
    }

    void SwitchTo(const std::string& device, const std::string& account = "ada") {
        StartOn(dataFolder / device, {.account = account, .cloudFolder = "../cloud"});
    }

    /// Starts the game on a device whose folder sits beside the cloud's.
    void StartOn(std::filesystem::path folder, const platform::Settings& settings) {
        deviceFolder = std::move(folder);
        platform::SaveJsonFile(deviceFolder / "settings.json", settings);
        Restart();
        UseEmptyScenes();
        if (!IsSignedIn()) SetLoginType(LoginType::Guest);
    }

    /// Stands in for kills while `act` runs: copies of the device and the cloud as a start after a kill would find
    /// them, just before and just after each file that is written takes its place, and at the end.
    std::vector<std::filesystem::path> KillsDuring(const std::function<void()>& act) {
        std::vector<std::filesystem::path> kills;
        const auto kill = [&](const std::filesystem::path& renamed) {
            const auto killed = dataFolder / fmt::format("kill {}", kills.size());
            CopyAsKilled(deviceFolder, killed / "device", renamed);
            CopyAsKilled(deviceFolder.parent_path() / "cloud", killed / "cloud", renamed);
            kills.push_back(killed / "device");
        };
        {
            const platform::WriteFault fault([&](platform::WriteStep step, const std::filesystem::path& path) {
                if (step != platform::WriteStep::Rename) return false;
                kill({});
                kill(std::filesystem::absolute(path).lexically_normal());
                return false;
            });
            act();
        }
        kill({});
        return kills;
    }

    /// What a folder holds for the next start: no lock and no temporary file, except the one that `renamed` was about
    /// to take its place from, which has.
    static void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to,
                             const std::filesystem::path& renamed) {
        namespace fs = std::filesystem;
        fs::create_directories(to);
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const fs::path original = fs::absolute(entry.path()).lexically_normal();
            const fs::path copy = to / entry.path().lexically_relative(from);
            const std::string name = entry.path().filename().string();
            if (entry.is_directory()) {
                fs::create_directories(copy);
            } else if (!renamed.empty() && original.parent_path() == renamed.parent_path() &&
                       name.starts_with(renamed.filename().string() + ".") && name.ends_with(".tmp")) {
                fs::copy_file(original, copy.parent_path() / renamed.filename(), fs::copy_options::overwrite_existing);
            } else if (name != ".lock" && !name.ends_with(".tmp") && !fs::exists(copy)) {
                fs::copy_file(original, copy);
            }
        }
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

    std::filesystem::path Node() {
        return deviceFolder.parent_path() / "cloud" / (services->Accounts().UserId() + ".json");
    }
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

// A damaged node is read again at each sign-in; the player needs one copy of it, and one word.
TEST_F(CloudSaveTest, ADamagedCloudCopyIsKeptAsideAndToldOfOnce) {
    const std::string damaged = "{" + std::string(size_t{1} << 20, 'x');
    platform::WriteFile(Node(), damaged);
    SwitchTo("tablet");
    const std::string notice = Localization::Get(DataController::kDamagedCloudText, "cloud_copy.json.damaged");
    int told = 0;
    for (int signIn = 0; signIn < 3; ++signIn) {
        SignIn();
        Run(1);
        if (TextsIn("DamageNoticePanel").empty()) continue;
        ++told;
        EXPECT_THAT(TextsIn("DamageNoticePanel"), Contains(notice));
        TapNode("OK");
    }
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("cloud copy is damaged")));
    std::vector<std::string> kept;
    for (const auto& file : platform::ListFiles(deviceFolder)) {
        if (file.filename().string().starts_with("cloud_copy")) kept.push_back(file.filename().string());
    }
    EXPECT_THAT(kept, ElementsAre("cloud_copy.json.damaged"));
    EXPECT_EQ(platform::ReadFile(deviceFolder / "cloud_copy.json.damaged"), damaged);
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

// A file of the account that cannot be deleted keeps the deletion open, so that the next start clears the device again,
// and the mark goes only once that has worked.
TEST_F(CloudSaveTest, ADeviceThatCouldNotBeClearedIsClearedAtTheNextStart) {
    const std::filesystem::path stuck = deviceFolder / "old.dat.damaged";
    const std::filesystem::path mark = deviceFolder / "account_deletion.json";
    ASSERT_TRUE(platform::WriteFile(stuck, "x"));
    Undeletable hold(stuck);
    if (!hold.IsHeld()) GTEST_SKIP() << "the file system or the user may not make a file immutable";
    SettingPanelController::Show();
    TapNode("DeleteAccount");
    TapNode("Yes");
    ASSERT_EQ(Scenes().ActiveSceneName(), kReLoginScene);
    EXPECT_FALSE(platform::FileExists(Node()));
    EXPECT_TRUE(platform::FileExists(mark));

    Restart();
    EXPECT_TRUE(platform::FileExists(stuck));
    EXPECT_TRUE(platform::FileExists(mark)) << "a start that could not clear the device keeps the mark";
    hold.Release();
    Restart();
    EXPECT_FALSE(platform::FileExists(stuck));
    EXPECT_FALSE(platform::FileExists(mark));
    Restart();
    EXPECT_EQ(OnDevice(), std::pair(0, 0));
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

// Another device may have moved the copy on while this one was away, so a run that begins signed in uploads nothing
// before it has weighed its save against the copy.
TEST_F(CloudSaveTest, AStartTakesTheCloudCopyThatIsAheadRatherThanUploadOverIt) {
    SwitchTo("tablet");
    SignIn();
    ASSERT_EQ(OnDevice(), std::pair(100, 10));
    struct Turn {
        const char* winner;
        const char* starter;
        bool startsOffline;  ///< Then the weighing waits until an upload finds the cloud.
    };
    int gold = 100;
    for (const auto& [winner, starter, startsOffline] :
         {Turn{"phone", "tablet", false}, Turn{"tablet", "phone", true}}) {
        SwitchTo(winner);
        Earn(gold += 100, 10);
        Run(1);
        ASSERT_EQ(InCloud(), std::pair(gold, 10)) << winner;

        StartOn(dataFolder / starter,
                {.network = startsOffline ? "off" : "on", .account = "ada", .cloudFolder = "../cloud"});
        Data().SaveData(true);  // As the first screens do.
        Run(1);
        if (startsOffline) {
            EXPECT_TRUE(IsSignedIn());
            services->Network().Override(true);
            Data().SaveData(true);
            Run(1);
        }
        EXPECT_EQ(InCloud(), std::pair(gold, 10)) << starter << " uploaded its older save";
        EXPECT_EQ(OnDevice(), std::pair(gold, 10)) << starter << " kept its older save";
        EXPECT_TRUE(IsSignedIn());
        Earn(gold += 1, 10);
        EXPECT_EQ(InCloud(), std::pair(gold, 10)) << "once weighed, " << starter << " uploads";
    }
}

TEST_F(CloudSaveTest, SigningOutWhileAStartWeighsTheSaveLeavesAGuest) {
    SwitchTo("tablet");
    SignIn();
    SwitchTo("phone");
    Earn(300, 10);
    Run(1);
    SwitchTo("tablet");
    Step();  // The weighing asks for the copy.
    DatabaseController::Instance().LogOutFacebook();
    Run(1);
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(OnDevice(), std::pair(100, 10));
}

TEST_F(CloudSaveTest, AStartThatFindsNeitherSaveAheadAsksThePlayer) {
    SwitchTo("tablet");
    SignIn();
    Data().SetRuby(50);
    Data().SaveData(false);
    SwitchTo("phone");
    Earn(300, 10);
    Run(1);
    ASSERT_EQ(InCloud(), std::pair(300, 10)) << "the phone's save is ahead of its own last upload";

    SwitchTo("tablet");
    Data().SaveData(true);
    Run(1);
    ASSERT_TRUE(Find<AccountAlert>());
    EXPECT_EQ(InCloud(), std::pair(300, 10));
    TapNode("LocalSave");
    TapNode("Continue");
    EXPECT_EQ(OnDevice(), std::pair(100, 50));
    EXPECT_EQ(InCloud(), std::pair(100, 50));
    EXPECT_TRUE(IsSignedIn());
}

// A sign-in to an account whose deletion was cut short removes its copy and then the mark. Where the mark cannot go,
// as in a folder put in the place of the data folder, the sign-in ends there, with the player a guest, rather than
// removing the copy again and again and never ending.
TEST_F(CloudSaveTest, ASignInEndsWhereTheMarkOfACutShortDeletionCannotGo) {
    const std::filesystem::path node = Node();
    const std::string userId = services->Accounts().UserId();
    SignOut();
    ASSERT_TRUE(platform::FileExists(node));
    const std::filesystem::path old = deviceFolder.string() + ".old";
    std::filesystem::rename(deviceFolder, old);
    std::filesystem::copy(old, deviceFolder, std::filesystem::copy_options::recursive);
    std::ofstream(deviceFolder / "account_deletion.json")
        << fmt::format(R"({{"userID":"{}","deviceCleared":true}})", userId);

    SignIn();
    Run(2);
    EXPECT_FALSE(FindNode("LoadingOverlay")) << "the sign-in has ended";
    EXPECT_FALSE(IsSignedIn());
    EXPECT_FALSE(platform::FileExists(node)) << "the deleted account's copy is gone";
    EXPECT_TRUE(platform::FileExists(deviceFolder / "account_deletion.json"));
}

// A kill may cut a deletion short after any of its steps. Once anything of the account is gone, a start finishes the
// deletion, so that neither playing on nor signing in again brings the old save back; before that, nothing is lost.
TEST_F(CloudSaveTest, ADeletionCutShortByAKillIsFinishedAtTheNextStart) {
    Earn(50'000, 10);
    const std::pair<int, int> old = {50'000, 10};
    const auto kills = KillsDuring([&] {
        SettingPanelController::Show();
        TapNode("DeleteAccount");
        TapNode("Yes");
        Run(1);
    });
    ASSERT_EQ(Scenes().ActiveSceneName(), kReLoginScene);

    // Offline, the account's copy may still be there when the player signs in; online, the start removes it.
    std::vector<bool> whole;
    for (const auto& kill : kills) {
        std::optional<bool> isWhole;
        for (const std::string network : {"off", "on"}) {
            const auto start = kill.parent_path().string() + " " + network;
            std::filesystem::copy(kill.parent_path(), start, std::filesystem::copy_options::recursive);
            StartOn(std::filesystem::path(start) / "device",
                    {.network = network, .account = "ada", .cloudFolder = "../cloud"});
            Run(1);
            if (!isWhole) isWhole = IsSignedIn();
            EXPECT_EQ(IsSignedIn(), *isWhole) << start;
            if (IsSignedIn()) {
                EXPECT_EQ(OnDevice(), old) << start;
                EXPECT_EQ(InCloud(), old) << start;
                continue;
            }
            EXPECT_NE(OnDevice(), old) << start;
            if (network == "on") EXPECT_FALSE(platform::FileExists(Node())) << start;
            services->Network().Override(true);
            SignIn();
            Data().SaveData(true);
            EXPECT_TRUE(IsSignedIn()) << start;
            EXPECT_NE(OnDevice(), old) << start;
            EXPECT_NE(InCloud(), old) << start;
        }
        whole.push_back(*isWhole);
    }
    EXPECT_TRUE(whole.front());
    EXPECT_FALSE(whole.back());
    EXPECT_TRUE(std::is_sorted(whole.rbegin(), whole.rend())) << "a kill after the first step lost the account";
}

}  // namespace
}  // namespace game
