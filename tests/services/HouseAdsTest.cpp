/*
 * Drives the house ad controller against a loopback server that hands out campaigns, pictures and
 * a video, and checks what is fetched, stored, shown and reported. The constructor prepares the
 * server's answers, so a test can replace them before Start() adds the controller and logs in.
 * Taps go to the centre of a named node, and the link they open is read back from the desktop
 * device. One test adds a router with a fake network beside the house ads and looks at which of
 * the two was shown.
 */
#include "BackendFixture.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/files/DownloadCache.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "services/ads/ORVAdManager.h"
#include "services/ads/ORVAdsIcon.h"
#include "services/ads/VideoImage.h"
#include "support/SampleVideo.h"
#include "support/SmallDisk.h"

namespace ORV {
namespace {

using engine::FindNode;

// Readiness is whatever the test sets, and the two show calls just count: they drop their
// callbacks, so nothing that waits for one would ever go on.
struct FakeNetwork : engine::Component, Ads::IAdsInterface {
    void LoadRewardedVideo() override {}
    void LoadInterstitial() override {}
    bool IsVideoRewardAdsReady() override { return isReady; }
    bool IsInterstitialAdsReady() override { return isReady; }
    void ShowVideoAds(Action, Action) override { ++shown; }
    void ShowInterstitial(Action) override { ++shown; }

    bool isReady = false;
    int shown = 0;
};

struct Router : ORVAdManager {
    explicit Router(AdInhouseController* houseAds) : ORVAdManager(houseAds) {}
};

struct HouseAdsTest : BackendFixture {
    HouseAdsTest() {
        platform::SavePng(platform::Bitmap(4, 2), dataFolder / "source.png");
        server.Answer("/picture", 200, platform::ReadFile(dataFolder / "source.png").value());
        server.Answer("/video", 200, support::SampleVideo());
        OfferAds("market://details?id=other");
    }

    /// Answers each request for a type with one ad of that type.
    void OfferAds(const std::string& link) {
        server.Handle("/api/ads/load", [this, link](const auto& request) {
            // The type is the last character of the target, so "=5" gives '5' - '0' = 5. This
            // holds for types of one digit only.
            const auto type = static_cast<ORVAdsType>(request.target.back() - '0');
            // The comparison leans on the order of the enum: the types from VideoAdPortrait
            // upwards are videos, the ones below it pictures.
            const std::string url = server.Url(type >= ORVAdsType::VideoAdPortrait ? "/video" : "/picture");
            // The name of the type becomes the name of the stored file, which the router test
            // needs when it deletes AdFullLandscape.
            return support::LoopbackServer::Reply{
                200, platform::ToJsonText(Campaign{"c", {{type, url, NameOf(type), link}}})};
        });
    }

    AdInhouseController& Start() {
        auto& controller = root->AddChild("HouseAds").Add<AdInhouseController>();
        LogIn();
        return controller;
    }

    void TapNode(const char* name) {
        // A failed ASSERT leaves just this helper: the test is marked as failed, but its caller
        // goes on with the next line.
        ASSERT_TRUE(FindNode(name)) << name;
        Tap(FindNode(name)->WorldRect().Centre());
        Settle();
    }

    // The cast to a reference throws std::bad_cast on any other device. An empty result means that
    // no link was opened.
    std::string LastLink() { return dynamic_cast<platform::DesktopDevice&>(services->Device()).LastLink(); }
};

// The media are a cache: on a disk where one would leave too little room for the save, none is kept.
TEST_F(HouseAdsTest, MediaThatWouldLeaveTooLittleRoomForTheSaveAreSkipped) {
    // The shift turns bytes into kilobytes. The whole disk is no larger than the room that has to
    // stay free, so a file of any size would cut into it.
    const support::SmallDisk disk(static_cast<int>(platform::kRoomLeftForSaves >> 10));
    if (!disk.IsMounted()) GTEST_SKIP() << "mounting a small disk takes root";
    ASSERT_TRUE(
        platform::WriteFile(disk.Path() / "settings.json", platform::ReadFile(dataFolder / "settings.json").value()));
    deviceFolder = disk.Path();
    RestartClient();
    EXPECT_FALSE(Start().IsVideoRewardAdsReady());
    EXPECT_THAT(Targets("/video"), Not(IsEmpty())) << "it was downloaded";
    EXPECT_THAT(platform::ListFiles(HouseAdFolder()), IsEmpty());
}

TEST_F(HouseAdsTest, MediaIsFetchedOnceAndSweptAtTheLimit) {
    EXPECT_TRUE(Start().IsVideoRewardAdsReady());
    EXPECT_THAT(Targets("/api/ads/load"), UnorderedElementsAre(EndsWith("=1"), EndsWith("=5"), EndsWith("=7")));

    // Three files are stored by now, one for each type asked for. A limit of 4 leaves them alone,
    // while the limit of 3 further down is reached and empties the folder.
    server.Answer("/api/ads/config", 200, R"({"fileLimitCount": 4})");
    RestartClient();
    EXPECT_TRUE(Start().IsInterstitialAdsReady());
    EXPECT_THAT(Targets("/api/ads/load"), SizeIs(3)) << "the saved store serves";

    // With the first request switched off nothing fills the folder again after the sweep, so it
    // can be seen empty.
    server.Answer("/api/ads/config", 200, R"({"fileLimitCount": 3, "enableFirstRequestAds": false})");
    RestartClient();
    EXPECT_FALSE(Start().IsInterstitialAdsReady());
    EXPECT_THAT(platform::ListFiles(HouseAdFolder()), IsEmpty());
}

TEST_F(HouseAdsTest, TheServerCannotNameOtherFilesOrSchemes) {
    platform::WriteFile(dataFolder / "data.dat", "the save");
    platform::WriteFile(HouseAdFolder() / "old", "so that the folder exists");
    const auto type = ORVAdsType::AdFullLandscape;
    // Joining an absolute path to a folder with the slash operator drops the folder, so the second
    // name has to be refused just as the dotted first one is.
    const Campaign campaign{"c",
                            {{type, server.Url("/picture"), "../data.dat"},
                             {type, server.Url("/picture"), dataFolder / "planted"},
                             {type, "file://" + (dataFolder / "data.dat").string(), "copy"},
                             {type, server.Url("/missing"), "missing"},
                             // U+202E, which shows the name backwards.
                             {type, server.Url("/picture"), std::string{'\xe2', '\x80', '\xae'} + "gnp.exe"}}};
    server.Answer("/api/ads/load", 200, platform::ToJsonText(campaign));
    EXPECT_FALSE(Start().IsInterstitialAdsReady());
    EXPECT_EQ(platform::ReadFile(dataFolder / "data.dat"), "the save");
    EXPECT_FALSE(platform::FileExists(dataFolder / "planted"));
    // The one file is "old" from above: none of the five entries was stored, under its own name or
    // another.
    EXPECT_THAT(platform::ListFiles(HouseAdFolder()), SizeIs(1));
}

TEST_F(HouseAdsTest, AnInterstitialClosesOnlyAfterItsCountDown) {
    int closed = 0;
    Start().ShowInterstitial([&] { ++closed; });
    // The count down has to run on while scaled time stands still, as it would in a paused game.
    engine::Time::SetScale(0);
    Pass(0.5);
    EXPECT_EQ(FindNode("Seconds")->Get<engine::Text>()->GetText(), "5");
    EXPECT_EQ(FindNode("AdPicture")->Get<engine::Image>()->GetSprite()->Size(), engine::Vec2(4, 2));
    TapNode("AdPicture");
    EXPECT_EQ(LastLink(), "market://details?id=other");
    // The waits add up to 4.5 seconds here and to 5.5 after the next one, on either side of the
    // count down of five.
    Pass(4);
    EXPECT_FALSE(FindNode("AdClose"));
    Pass(1);
    TapNode("AdClose");

    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(FindNode("AdPicture"));
    EXPECT_THAT(Bodies("/api/ads/interact"),
                ElementsAre(R"({"campId":"c","act":1,"type":5})", R"({"campId":"c","act":2,"type":5})"));
    // Three loads belong to the start, for the types 1, 5 and 7, and the fourth refills the slot
    // just used.
    EXPECT_THAT(Targets("/api/ads/load"), SizeIs(4)) << "the next ad is fetched at once";
    EXPECT_THAT(Targets("/picture"), SizeIs(2)) << "but its file is not";
}

TEST_F(HouseAdsTest, AVideoPlaysAndRewardsAtTheEndOfItsCountDown) {
    OfferAds("mailto:someone@example.com");
    int rewards = 0;
    Start().ShowVideoAds([&] { ++rewards; }, {});
    // Looks the component up anew at each call. The sample's corner pixel goes from 0 to 255, so
    // two readings show that the frames advance.
    const auto brightness = [] { return engine::Find<VideoImage>()->GetSprite()->texture->Edit().At(0, 0).r; };
    Pass(0.5);
    EXPECT_EQ(brightness(), 0);
    Pass(14);
    EXPECT_EQ(brightness(), 255);
    EXPECT_EQ(rewards, 0);
    // The reward falls between 14.5 and 15.5 seconds of play. It comes with the end of the count
    // down and not with the close button, whose tap below must not add a second one.
    Pass(1);
    EXPECT_EQ(rewards, 1);
    TapNode("AdInstall");
    EXPECT_EQ(LastLink(), "") << "only web and store links open";
    TapNode("AdClose");
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAdsTest, AnEmptySlotIsAnnouncedAndFetched) {
    AdInhouseController& controller = Start();
    std::string message;
    AdInhouseController::Events().OnAdLoadFailEvent.Connect(root, [&](const auto& error) { message = error.what(); });
    // The start fetched ads for a landscape screen, so after this turn the portrait slot is still
    // empty.
    app->SetScreenPixels({720, 1280});
    controller.ShowVideoAds([] { FAIL(); }, [] { FAIL(); });
    Settle();
    EXPECT_EQ(message, "Load Ad VideoAdPortrait failed");
    EXPECT_THAT(Bodies("/api/ads/interact"), IsEmpty());
    // Asked for the landscape video on a portrait screen, the controller answers with the portrait
    // one, which also shows that the failed attempt had it fetched.
    EXPECT_EQ(controller.GetAdsData(ORVAdsType::VideoAdLandscape)->type, ORVAdsType::VideoAdPortrait);
}

TEST_F(HouseAdsTest, TheIconAppearsAfterItsDelay) {
    Start();
    root->AddCanvas("Canvas").AddChild("Slot").SetSize({200, 200}).Add<ORVAdsIcon>();
    Pass(9.5);
    EXPECT_FALSE(FindNode("AdIcon"));
    Pass(1);
    TapNode("AdIcon");
    EXPECT_EQ(LastLink(), "market://details?id=other");
}

TEST_F(HouseAdsTest, TheRouterTriesTheServersChoiceFirst) {
    struct Case {
        const char* source;
        bool houseReady, networkReady, showsHouse, showsNetwork;
    };
    // "0" puts the house ad first, "1" and the unreadable "x" the network, and a side that is not
    // ready gives way to the other. The row with "2" has only the house ad ready, so it does not
    // tell the order. In the last row nothing is shown and the callback stays silent.
    const Case cases[] = {{"0", true, true, true, false},  {"0", false, true, false, true},
                          {"1", true, true, false, true},  {"x", true, true, false, true},
                          {"2", true, false, true, false}, {"1", false, false, false, false}};
    for (const Case& test : cases) {
        RestartClient();
        AdInhouseController& houseAds = Start();
        auto& router = houseAds.GetNode().Add<Router>(&houseAds);
        auto& network = houseAds.GetNode().AddChild("Network").Add<FakeNetwork>();
        network.isReady = test.networkReady;
        // Start() has already stored the file, so deleting it here is what leaves the house ad
        // unready.
        if (!test.houseReady) platform::DeleteFile(HouseAdFolder() / "AdFullLandscape");
        server.Answer("/api/ads/getAdSource", 200, test.source);
        Settle();

        bool completed = false;
        router.ShowInterstitial([&] { completed = true; }, {});
        Settle();
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(FindNode("AdPicture") != nullptr, test.showsHouse);
        // The bool is compared as 0 or 1, so this also fails when the network is asked twice.
        EXPECT_EQ(network.shown, test.showsNetwork);
        // The fake never calls back and the house picture is still open, so the callback tells
        // that an ad was shown, not that it was closed.
        EXPECT_EQ(completed, test.showsHouse || test.showsNetwork);
        EXPECT_TRUE(houseAds.IsInterstitialAdsReady()) << "a used or empty slot is fetched again";
    }
}

}  // namespace
}  // namespace ORV
