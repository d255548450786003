/*
 * Runs the house ads against a local server: fetching the campaign list, storing pictures and
 * videos, showing them and reporting back. A test sets what the server offers and launches the
 * game, which lets the controller download; then it looks at the disk, the requests the server
 * received or the ad on screen. Files in the data folder last from one launch to the next, while
 * the app and its services are replaced, so a second launch shows what was kept.
 */
#include <thread>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/house/KIVAdsController.h"
#include "game/ads/house/KIVAdsIcon.h"
#include "game/frame/SceneNames.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/PopupChain.h"
#include "game/widgets/Panel.h"
#include "platform/files/DownloadCache.h"
#include "platform/files/Files.h"
#include "platform/files/RecordFile.h"
#include "platform/json/Json.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Reachability.h"
#include "platform/outside/Device.h"
#include "support/GameFixture.h"
#include "support/LoopbackServer.h"
#include "support/SampleVideo.h"
#include "support/SecretForms.h"
#include "support/SmallDisk.h"

namespace game {
namespace {

using testing::ElementsAre;

// Stands in for the device and notes links instead of opening them. It belongs to the test, so the
// notes outlast a restart of the app, and its fixed id can be compared in the reports.
class LinkRecorder : public platform::Device {
public:
    const platform::DeviceInfo& Info() override { return info; }
    bool OpenLink(const std::string& link) override {
        links.push_back(link);
        return true;
    }
    void Vibrate() override {}

    platform::DeviceInfo info{.uniqueId = "device"};
    std::vector<std::string> links;
};

class HouseAdsTest : public support::GameFixture {
protected:
    HouseAdsTest() {
        platform::SavePng(platform::Bitmap(8, 8), dataFolder / "me.png");
        server.Answer("/picture", 200, *platform::ReadFile(dataFolder / "me.png"));
        server.Answer("/video", 200, support::SampleVideo());
        server.Answer("/evil", 200, "overwritten");
        // Points the game at the local server. The account picture shares the folder and the file
        // type of the campaigns' pictures, which lets tests check that it is left alone.
        const platform::Json settings = {{"hosts", {{"campaigns", server.Url()}}},
                                         {"tokens", {{"campaignAppKey", "abc"}}},
                                         {"accountPicture", "me.png"}};
        platform::WriteFile(dataFolder / "settings.json", settings.dump());
    }
    // The members of this class are destroyed before those of the fixture, so without this the app
    // would still be running when the server and the device it uses are gone.
    ~HouseAdsTest() override { app.reset(); }

    // Replaces the server's whole list with one campaign. The version travels in its time field,
    // and a changed value makes the game fetch the files again.
    void Offer(std::vector<AdsElement> elements, int version = 1, std::string target = "market://details?id=other") {
        const AdsCampaign campaign{
            .id = "c1", .targetUrl = std::move(target), .arrImages = std::move(elements), .time = version};
        server.Answer("/api/camp/get", 200, platform::ToJsonText(AdsCampaignCollection{.result = {{campaign}}}));
    }

    // Restart brings back the usual device, so the recorder has to be put in before the controller
    // is added. The controller then gets a little over a second of game time to send its request,
    // and Settle waits for the replies and downloads.
    KIVAdsController& Launch() {
        Restart();
        services->Replace<platform::Device>(device);
        auto& controller = root->AddChild("HouseAds").Add<KIVAdsController>();
        Run(1.1f);
        Settle();
        return controller;
    }

    // Requests take real time, while the steps here add no game time, so count-downs do not move
    // during the wait. The check comes after a step, so a request started in that step is waited
    // for as well. There is no limit: a request that never ended would hold the test here.
    void Settle() {
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            app->Step(0);
        } while (services->Http().IsBusy());
    }

    support::LoopbackServer server;
    LinkRecorder device;
};

TEST_F(HouseAdsTest, DownloadsOnlyWhatIsNewAndKeepsItsListThroughBadReplies) {
    Offer({{"5", server.Url("/picture"), "a.png"}});
    EXPECT_TRUE(Launch().IsInterstitialAdsReady());
    EXPECT_EQ(server.Requests("/api/camp/get").at(0).target, "/api/camp/get?appId=abc&os=2");
    Launch();
    EXPECT_EQ(server.Requests("/picture").size(), 1u);

    // One download so far. The new version causes the second although the name is the same, and
    // the deleted file causes the third although the version is the same.
    Offer({{"5", server.Url("/picture"), "a.png"}}, 2);
    Launch();
    platform::DeleteFile(dataFolder / "a.png");
    Launch();
    EXPECT_EQ(server.Requests("/picture").size(), 3u);

    // An error status, broken JSON and valid JSON without a list must each leave the stored list
    // and its files in use.
    for (const auto& [status, body] : {std::pair{500, "{}"}, {200, "{"}, {200, R"({"code":1})"}}) {
        server.Answer("/api/camp/get", status, body);
        EXPECT_TRUE(Launch().IsInterstitialAdsReady()) << body;
    }
}

TEST_F(HouseAdsTest, TheCacheKeepsWithinItsLimitByDroppingTheOldest) {
    // The name contains .png but does not end in it, so clearing the cache must not take it for a
    // campaign's picture.
    platform::WriteFile(dataFolder / "notes.png.txt", "mine");
    // Each file has 22 MiB: two take 44 and fit into 64, a third would make 66. The third and the
    // fourth download therefore each push out the oldest file.
    server.Answer("/big", 200, std::string(22 << 20, 'x'));
    std::vector<AdsElement> elements;
    for (const char* name : {"big1.png", "big2.png", "big3.mp4", "big4.png"}) {
        elements.push_back({"5", server.Url("/big"), name});
    }
    Offer(elements);
    Launch();

    // The cache holds 64 MiB: two such files, the last written.
    std::vector<std::string> cached;
    for (const auto& file : platform::ListFiles(dataFolder.Path())) {
        if (file.filename().string().starts_with("big")) cached.push_back(file.filename());
    }
    EXPECT_THAT(cached, ElementsAre("big3.mp4", "big4.png"));
    EXPECT_EQ(platform::ReadFile(dataFolder / "notes.png.txt"), "mine");
    EXPECT_TRUE(platform::FileExists(dataFolder / "me.png")) << "the player's own picture is no campaign's";
}

// On a disk where a campaign's file would leave too little room for the save, it is not kept.
TEST_F(HouseAdsTest, AFileThatWouldLeaveTooLittleRoomForTheSaveIsSkipped) {
    // The disk is as large as the room that must stay free, given in KiB, so even a tiny picture
    // would leave too little.
    const support::SmallDisk disk(static_cast<int>(platform::kRoomLeftForSaves >> 10));
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    for (const char* name : {"settings.json", "me.png"}) {
        // The app will read its settings from the small disk, so without this copy it would not
        // know the local server.
        ASSERT_TRUE(platform::WriteFile(disk.Path() / name, *platform::ReadFile(dataFolder / name)));
    }
    deviceFolder = disk.Path();
    Offer({{"5", server.Url("/picture"), "a.png"}});
    EXPECT_FALSE(Launch().IsInterstitialAdsReady());
    EXPECT_THAT(server.Requests("/picture"), testing::SizeIs(1)) << "it was downloaded";
    EXPECT_FALSE(platform::FileExists(disk.Path() / "a.png"));
    app.reset();  // While the disk is there.
}

TEST_F(HouseAdsTest, AFullDiskIsTheFullDiskWarning) {
    Offer({{"5", server.Url("/picture"), "a.png"}});
    const std::uint64_t refused = platform::WritesRefusedForRoom();
    platform::LogCapture warnings(Log::Level::Warning);
    {
        // Only writes to .png files fail, so the list itself can still be stored. The fault ends
        // with this block, and the launch after it finds room again.
        const platform::WriteFault full(
            [](platform::WriteStep, const std::filesystem::path& file) { return file.extension() == ".png"; }, ENOSPC);
        EXPECT_FALSE(Launch().IsInterstitialAdsReady());
    }
    EXPECT_EQ(platform::WritesRefusedForRoom(), refused + 1);
    EXPECT_THAT(warnings.Take(),
                testing::Contains(testing::HasSubstr("Cannot keep the campaign's file " +
                                                     (dataFolder / "a.png").string() + ": No space left on device")));
    EXPECT_TRUE(Launch().IsInterstitialAdsReady()) << "and it is fetched again once there is room";
}

TEST_F(HouseAdsTest, AHostileServerChangesNoFileAndOpensNoOddLink) {
    Data().SaveData(false);
    platform::WriteFile(dataFolder / "profile_pic.png", "mine");
    const platform::TempFolder outside;
    std::vector<AdsElement> elements;
    // These names stand for the game's own files, the player's pictures, no file at all, a
    // subfolder and places outside the data folder. Some end in .png, so the ending alone must not
    // decide. The one with a zero byte has 13 characters and ends in .png, but a function that
    // takes a C string would stop at the zero and open data.dat.
    for (const std::string& name :
         std::vector<std::string>{"data.dat", "event_data.dat", "ads_data.dat", "ads_inhouse_data.dat", "prefs.json",
                                  "settings.json", "remote_config.json", "analytics.jsonl", "profile_pic.png", "me.png",
                                  "", "..", "cloud/a.png", std::string("data.dat\0.png", 13), outside / "a.png",
                                  "../" + outside.Path().filename().string() + "/b.png"}) {
        elements.push_back({"1", server.Url("/evil"), name});
    }
    elements.push_back({"1", "file://" + (dataFolder / "settings.json").string(), "stolen.png"});
    // At 33 MiB this is over what one file may have, while the 22 MiB files of the cache test are
    // accepted.
    server.Answer("/huge", 200, std::string(33 << 20, 'x'));
    elements.push_back({"1", server.Url("/huge"), "huge.png"});
    // The one proper element, of another type than the rest, gives the interstitial a picture to
    // tap. The tap then meets the mailto target, which must not be opened.
    elements.push_back({"5", server.Url("/picture"), "fine.png"});
    Offer(elements, 1, "mailto:someone@example.com");

    KIVAdsController& controller = Launch();
    // The names are refused before anything is fetched, not after the download.
    EXPECT_TRUE(server.Requests("/evil").empty());
    EXPECT_TRUE(controller.GetAdsElementWithType("1").empty());
    EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
    EXPECT_EQ(platform::ReadFile(dataFolder / "profile_pic.png"), "mine");

    controller.ShowInterstitial({});
    Step();
    TapNode("AdPicture");
    EXPECT_TRUE(device.links.empty());
}

// The list keeps only what a house ad needs, each in its kind: a campaign that holds a secret of the settings in any
// form the log would hide, a character that changes how its text reads, or an id of other than plain characters, is
// dropped, from the server's reply and from a list that an earlier version kept.
TEST_F(HouseAdsTest, ACampaignThatHoldsASecretOrAFormatCharacterIsDropped) {
    constexpr auto kKey = "Sdk7Kq2Lm9Xw4Vb8";
    platform::WriteFile(dataFolder / "settings.json",
                        platform::Json{{"hosts", {{"campaigns", server.Url()}}},
                                       {"tokens", {{"campaignAppKey", "abc"}, {"maxSdkKey", kKey}}}}
                            .dump());
    // U+202E and U+0085, as bytes: a literal that holds them is refused by the checks.
    const std::string rightToLeft{'\xe2', '\x80', '\xae'};
    const std::string nextLine{'\xc2', '\x85'};
    const auto offered = [&](std::string id, std::string target, AdsElement element) {
        return AdsCampaign{.id = std::move(id), .targetUrl = std::move(target), .arrImages = {std::move(element)}};
    };
    const std::string store = "market://details?id=other";
    // Apart from the first, each campaign breaks one rule in one field: the key plain in the
    // target, encoded in the picture's address or escaped in the file name, a format character in
    // the name, the target or the type, or spaces in the id.
    const std::vector<AdsCampaign> campaigns{
        offered("fine", store, {"5", server.Url("/picture"), "fine.png"}),
        offered("key", "https://ads.example/?k=" + std::string(kKey), {"5", server.Url("/picture"), "key.png"}),
        offered("coded", store, {"5", server.Url("/picture?k=" + support::Base64(kKey)), "coded.png"}),
        offered("escaped", store, {"5", server.Url("/picture"), support::JsonEscaped(kKey) + ".png"}),
        offered("reversed", store, {"5", server.Url("/picture"), "gnp." + rightToLeft + "exe.png"}),
        offered("next", store + nextLine, {"5", server.Url("/picture"), "next.png"}),
        offered("id with spaces", store, {"5", server.Url("/picture"), "spaces.png"}),
        offered("type", store, {"5" + nextLine, server.Url("/picture"), "type.png"}),
    };
    const auto expectKept = [&](KIVAdsController& controller) {
        const std::vector<AdsElement> ready = controller.GetAdsElementWithType("5");
        // Fatal, since the next line reads the first element; it leaves this lambda but not the
        // test.
        ASSERT_THAT(ready, testing::SizeIs(1));
        EXPECT_EQ(ready[0].name, "fine.png");
        // The file is checked as well because the list for type 5 cannot show the campaign whose
        // type has an extra character: it would be missing there even if it had been kept.
        const std::string file = platform::ReadFile(dataFolder / "ads_inhouse_data.dat").value_or("");
        EXPECT_THAT(file, testing::HasSubstr("fine.png"));
        EXPECT_FALSE(support::Shows(file, kKey)) << file;
        for (const std::string& raw : {rightToLeft, nextLine, std::string("id with spaces")})
            EXPECT_THAT(file, testing::Not(testing::HasSubstr(raw)));
    };
    server.Answer("/api/camp/get", 200, platform::ToJsonText(AdsCampaignCollection{.result = campaigns}));
    expectKept(Launch());
    // A dropped campaign's picture is not even requested.
    EXPECT_EQ(server.Requests("/picture").size(), 1u);

    // As an earlier version kept them, with their pictures on disk, while the server is down.
    for (const AdsCampaign& campaign : campaigns) {
        // With the pictures in place, a campaign cannot be missing from the result merely because
        // its file is.
        platform::WriteFile(dataFolder / campaign.arrImages[0].name, *platform::ReadFile(dataFolder / "fine.png"));
    }
    platform::SaveRecordFile(dataFolder / "ads_inhouse_data.dat", AdsCampaignCollection{.result = campaigns});
    server.Answer("/api/camp/get", 500);
    expectKept(Launch());
}

TEST_F(HouseAdsTest, AShowAndOneReturnAfterAClickAreReported) {
    Offer({{"4", server.Url("/picture"), "a.png"}});
    int closes = 0;
    Launch().ShowInterstitial([&] { ++closes; });
    Settle();
    EXPECT_EQ(Time::Scale(), 0);
    TapNode("AdPicture");
    // The app goes to the background and returns twice, but one click may report one return. With
    // the show itself that makes two reports, act 1 and act 2.
    for (const bool paused : {true, false, true, false}) app->SetPaused(paused);
    Settle();
    TapNode("AdClose");

    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(device.links, ElementsAre("market://details?id=other"));
    const auto reports = server.Requests("/api/camp/update");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].body, R"({"appId":"abc","deviceId":"device","campId":"c1","os":2,"act":1,"type":4})");
    EXPECT_THAT(reports[1].body, testing::HasSubstr(R"("act":2)"));
}

TEST_F(HouseAdsTest, AVideoPaysOnlyAfterItsCountDownAndNeverOffline) {
    Offer({{"7", server.Url("/video"), "a.mp4"}});
    KIVAdsController& controller = Launch();
    std::string calls;
    const auto show = [&] { controller.ShowVideoAds([&] { calls += "reward "; }, [&] { calls += "close "; }); };
    show();
    // The count-down is not over at 6.5 seconds, so leaving pays nothing; at 7.3 it is, and the
    // reward comes before the close.
    Run(6.5f);
    app->GetInput().Push({platform::InputEvent::Kind::Back});
    Step();
    show();
    Run(7.3f);
    TapNode("AdClose");
    EXPECT_EQ(calls, "close reward close ");

    services->Network().Override(false);
    // The stored video still counts as ready after the network has gone. It is the attempt to show
    // it that finds this out, opens nothing and turns the answer to no.
    EXPECT_TRUE(controller.IsVideoRewardAdsReady());
    show();
    EXPECT_FALSE(controller.IsVideoRewardAdsReady());
    EXPECT_FALSE(FindNode("KIVVideoAds"));
}

TEST_F(HouseAdsTest, TheIconNeedsAControllerAndAWonLevel) {
    // Each call builds a new canvas under the current root, which a launch replaces. A node that
    // was found would be found again, so the case that shows the icon has to come last.
    const auto shows = [this] {
        Node& canvas = root->AddCanvas("Canvas");
        canvas.Add<KIVAdsIcon>(canvas);
        Run(1.6f);
        return FindNode("AdIcon") != nullptr;
    };
    Win(1, 1);
    EXPECT_FALSE(shows());
    Offer({{"1", server.Url("/picture"), "icon.png"}});
    Launch();
    // A third argument of 0 leaves the level without a win, so the controller and its picture
    // alone are not enough.
    Win(1, 1, 0);
    EXPECT_FALSE(shows());
    Win(1, 1);
    EXPECT_TRUE(shows());
}

TEST_F(HouseAdsTest, TheMenuShowsAReadyIconOnceTheFirstLevelIsWon) {
    Offer({{"1", server.Url("/picture"), "icon.png"}});
    Launch();
    // The wins and the finished tutorial are set before the menu loads, as it decides from them
    // what to show. Panels that open by themselves are closed, so that they do not cover the icon
    // when it is tapped.
    const auto enterMenu = [this](int wins) {
        Restart();
        services->Replace<platform::Device>(device);
        Win(1, 1, wins);
        Data().CompleteTutorial(kRestaurantTutorial);
        Scenes().LoadNow(kMainMenuScene);
        Run(1.4f);
        for (const auto& panel : FindAll<Panel>()) panel->Close();
    };
    enterMenu(0);
    Run(1);
    EXPECT_FALSE(FindNode("AdIcon"));

    enterMenu(1);
    // The icon appears between 1.4 and 1.6 seconds after the menu loads. The run without a win
    // waits 2.4 seconds, so there the icon is not just late.
    EXPECT_FALSE(FindNode("AdIcon"));
    Run(0.2f);
    ASSERT_TRUE(FindNode("AdIcon"));
    EXPECT_TRUE(FindNode("AdIcon")->IsWithin(MainMenuController::instance->hud->offerDock->GetNode()));
    TapNode("AdIcon");
    Settle();
    EXPECT_THAT(device.links, ElementsAre("market://details?id=other"));
    const auto reports = server.Requests("/api/camp/update");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_THAT(reports[0].body, testing::HasSubstr(R"("act":1,"type":1)"));
}

}  // namespace
}  // namespace game
