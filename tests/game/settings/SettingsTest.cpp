/*
 * Taps through the settings and the panels reached from them, then looks at what the player would
 * notice: links handed to the device, the notice on screen, the stack of open panels and the
 * values kept after a restart. A recording device stands in for the real one, so links are noted
 * instead of opened. Addresses come from the settings file, which is read at the start, so
 * changing them means starting the game again.
 */
#include <filesystem>

#include "game/account/DatabaseController.h"
#include "game/account/ProfilePicController.h"
#include "game/frame/AudioController.h"
#include "game/frame/Links.h"
#include "game/frame/UIController.h"
#include "game/menu/panels/FeedbackController.h"
#include "game/menu/panels/SubcribePanelController.h"
#include "game/settings/RateUsController.h"
#include "game/settings/SandwichPanelController.h"
#include "game/settings/SettingPanelController.h"
#include "game/widgets/guides/Guides.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/files/JsonFile.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Url.h"
#include "support/GameFixture.h"
#include "support/RecordingDevice.h"

namespace game {
namespace {

using testing::ElementsAre;

// The tests also run with an empty map, which leaves every one of these keys without an address.
const std::map<std::string, std::string> kLinks = {{"store", "https://store.example/brinehall"},
                                                   {"privacy", "https://brinehall.example/privacy"},
                                                   {"subscription", "https://brinehall.example/subscription"},
                                                   {"feedback", "feedback@brinehall.example"}};

class SettingsTest : public support::GameFixture {
protected:
    SettingsTest() { SetLinks(kLinks); }
    // The game uses the device member of this class, and members of a derived class are destroyed
    // before those of its base. The game therefore has to end here, while the device still exists.
    ~SettingsTest() override { app.reset(); }

    /// Starts again with these addresses under "links" in the settings.
    void SetLinks(std::map<std::string, std::string> links) {
        // The order matters: the file is written before the restart that reads it, and the
        // recording device goes in afterwards so that the run just started uses it.
        platform::SaveJsonFile(dataFolder / "settings.json", platform::Settings{.links = std::move(links)});
        Restart();
        services->Replace<platform::Device>(device);
    }

    /// The words of the notice on screen, or none.
    std::optional<std::string> Notice() {
        // The notice is found by its node name, and its words come from the text below that node.
        const Node* toast = FindNode(ui::kToastName);
        if (!toast) return std::nullopt;
        return toast->GetInChildren<Text>()->Words();
    }

    // Takes the same way as the back key, then lets half a second pass so that the closing panel
    // is gone before the next check.
    void Back() {
        UIController::GoBack(UIController::Place::Menu, [] {});
        Run(0.5f);
    }

    // It keeps each link it is given in links, and with opens set to false it reports that the
    // link could not be opened.
    support::RecordingDevice device;
};

TEST_F(SettingsTest, SwitchesAndLanguageLastAndTheBackKeyClosesOnePanelAtATime) {
    AddSideMenu(root->AddCanvas("Hud"));
    TapNode("Sandwich");
    TapNode("Settings");
    // This device is not on the testers' list, so the cheat buttons must be missing.
    EXPECT_FALSE(FindNode("CheatRuby"));
    TapNode("Music");
    TapNode("Language");
    TapNode("German");
    Back();
    TapNode("Login");
    Back();
    EXPECT_FALSE(FindNode("AccountPanel"));
    // The first back key was spent on the language choice and this one on the account panel, which
    // leaves the settings as the only panel on the stack.
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::SettingPanel);
    Back();
    EXPECT_EQ(UIController::StackLenght(), 0);

    Restart();
    // Music was switched off by the tap and the effects were left alone, so both the changed and
    // the untouched switch are checked after the restart.
    EXPECT_FALSE(AudioController::Music());
    EXPECT_TRUE(AudioController::SFX());
    EXPECT_EQ(Localization::Current().code, "DE");
}

TEST_F(SettingsTest, TheMailLinkEscapesWhatGoesIntoIt) {
    // Put into the link as it is, &cc=x would read as a further field of the mail. Escaped, &
    // becomes %26 and = becomes %3D, and the same holds for the & in the phone's name.
    Data().SaveUserID("me&cc=x");
    SettingPanelController::Show();
    TapNode("ContactUs");
    EXPECT_THAT(device.links, ElementsAre("mailto:feedback@brinehall.example?subject=Brinehall%20Feedback_id_"
                                          "me%26cc%3Dx_dev1_A%26B%20Phone_1.2.3_f1&body=Your%20feedback%20here:"));
}

TEST_F(SettingsTest, EachLinkOpensItsAddressOrSaysThatItHasNone) {
    const struct {
        const char* button;
        std::string opened;
    } cases[] = {{"NewVersion", "https://store.example/brinehall"},
                 {"Privacy", "https://brinehall.example/privacy"},
                 {"ContactUs", "mailto:feedback@brinehall.example?subject=Brinehall%20Feedback_id_"}};
    SettingPanelController::Show();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        device.links.clear();
        TapNode(test.button);
        ASSERT_EQ(device.links.size(), 1u);
        // Only the start is compared, because the mail link goes on with details of the player and
        // the device.
        EXPECT_TRUE(device.links.front().starts_with(test.opened)) << device.links.front();
        EXPECT_EQ(Notice(), std::nullopt);
    }

    // This restarts the game, so the panel has to be shown again before its buttons can be tapped.
    SetLinks({});
    device.links.clear();
    SettingPanelController::Show();
    for (const auto& test : cases) {
        // Privacy falls back to a shipped page and gives no notice. The string_view makes this a
        // comparison of the text, where two plain char pointers would be compared by address.
        if (test.button == std::string_view("Privacy")) continue;
        SCOPED_TRACE(test.button);
        TapNode(test.button);
        EXPECT_THAT(device.links, testing::IsEmpty());
        EXPECT_EQ(Notice(), Localization::Get(Loc(kNoAddressText)));
        // Waits until the notice has run out, so that the next button cannot pass on the words
        // left by the one before.
        Run(ui::kToastSeconds + 1);
        EXPECT_EQ(Notice(), std::nullopt);
    }
}

TEST_F(SettingsTest, WithNoAddressThePrivacyLinkOpensThePageShippedInThePlayersLanguage) {
    SetLinks({});
    // The device of the desktop, which opens only what it may.
    platform::DesktopDevice desktop(dataFolder / "desktop_id", platform::AssetFolder(), true);
    for (const Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.code);
        Localization::SetLanguage(language.code);
        device.links.clear();
        SettingPanelController::Show();
        TapNode("Privacy");
        ASSERT_EQ(device.links.size(), 1u);
        const std::string& link = device.links.front();
        EXPECT_TRUE(link.ends_with(fmt::format("/text/privacy/{}.html", language.code))) << link;
        EXPECT_EQ(Notice(), std::nullopt);
        // The recording device takes any link, so the same link is also given to the desktop
        // device, which refuses what it may not open.
        EXPECT_TRUE(desktop.OpenLink(link)) << link;
        const std::filesystem::path path = *platform::FilePathOf(link);
        const std::optional<std::string> page = platform::ReadFile(path);
        ASSERT_TRUE(page);
        // Its look is one stylesheet shipped beside the pages.
        EXPECT_THAT(*page, testing::HasSubstr(R"(<link rel="stylesheet" href="page.css">)"));
        EXPECT_TRUE(std::filesystem::is_regular_file(path.parent_path() / "page.css"));
        // Each language's page has to name these files and this option. Renaming one of them in
        // the game means changing all the pages as well.
        for (const char* named : {"prefs.json", "data.dat", "analytics.jsonl", "settings.json", "--data-dir"})
            EXPECT_THAT(*page, testing::HasSubstr(named));
        // The label is in the current language, so a page that was left untranslated is likely to
        // fail here.
        EXPECT_THAT(*page, testing::HasSubstr(Localization::Get("settings.privacy")));
        // Closes the panel before the next language opens a new one, so that the tap cannot land
        // on the old button.
        UIController::GoBack(UIController::Place::Menu, [] {});
        Run(0.5f);
    }
}

TEST_F(SettingsTest, TheSubscriptionTermsOpenTheirAddressOnceAgreedToOrSayThatTheyHaveNone) {
    SubcribePanelController::Spawn();
    Run(0.5f);
    TapNode("Details");
    EXPECT_THAT(device.links, testing::IsEmpty()) << "not before the player agrees";
    TapNode("Confirm");
    TapNode("Details");
    EXPECT_THAT(device.links, ElementsAre("https://brinehall.example/subscription"));

    // Without addresses the agreement is still needed first, and only then does the tap on the
    // details give the notice.
    SetLinks({});
    device.links.clear();
    SubcribePanelController::Spawn();
    Run(0.5f);
    TapNode("Confirm");
    TapNode("Details");
    EXPECT_THAT(device.links, testing::IsEmpty());
    EXPECT_EQ(Notice(), Localization::Get(Loc(kNoAddressText)));
}

TEST_F(SettingsTest, ALinkThatTheSystemCannotOpenSaysSo) {
    device.opens = false;
    SettingPanelController::Show();
    TapNode("Privacy");
    // The link did reach the device, which reported a failure. That is why the words differ from
    // those for a missing address.
    EXPECT_THAT(device.links, ElementsAre("https://brinehall.example/privacy"));
    EXPECT_EQ(Notice(), Localization::Get(Loc(kLinkFailedText)));
}

TEST_F(SettingsTest, AListedDeviceGetsTheTestersButtons) {
    // dev1 is the id that the recording device gives, as seen in the mail link above.
    Data().deviceIdData.deviceId = {"dev1"};
    Data().SetRuby(150);
    SettingPanelController::Show();
    TapNode("RemoveRuby");
    TapNode("CheatRuby");
    EXPECT_EQ(Data().Ruby(), 200);
}

TEST_F(SettingsTest, OnlyFiveStarsOpenTheStoreAndTheRatingStaysOnTheStackForTheBackKey) {
    for (const int stars : {3, 5}) {
        SCOPED_TRACE(stars);
        SettingPanelController::OnClickRateUs();
        // The reference turns false once the panel is destroyed, which tells a hidden panel from
        // one that is gone.
        const Ref<RateUsController> rating = Find<RateUsController>();
        // The button to go on appears only after a star has been picked.
        EXPECT_FALSE(FindNode("Continue"));
        TapNode(fmt::format("Star{}", stars));
        TapNode("Continue");
        EXPECT_EQ(Prefs().GetInt("rating"), stars);
        // Three stars come first in the loop, so the list of links is still empty then, and the
        // single link comes from the five stars.
        EXPECT_EQ(device.links.size(), stars == 5 ? 1u : 0u);
        EXPECT_FALSE(FindNode("RatePanel"));
        if (stars < 5) {
            // Feedback lies on top of the hidden rating, so this path takes two back keys where
            // five stars take one.
            EXPECT_EQ(UIController::GetCurrentUi(), UIType::FeedBackPanel);
            Back();
        }
        // Out of sight, it still takes one back key, and is gone then.
        EXPECT_EQ(UIController::GetCurrentUi(), UIType::RatePanel);
        Back();
        EXPECT_FALSE(rating);
        EXPECT_EQ(UIController::StackLenght(), 0);
    }
}

TEST_F(SettingsTest, SendingFeedbackTakesThePanelAwayAtOnce) {
    Data().SaveUserID("me");
    FeedbackController::Spawn();
    Run(0.5f);
    const Ref<FeedbackController> feedback = Find<FeedbackController>();
    // Both calls come within one frame, as with a quick double tap. Only one mail may go out, and
    // a single step later the panel must be destroyed without any closing time.
    feedback->OnClickSendEmail();
    feedback->OnClickSendEmail();
    Step();
    EXPECT_FALSE(feedback);
    EXPECT_EQ(UIController::StackLenght(), 0);
    EXPECT_THAT(
        device.links,
        ElementsAre(
            "mailto:feedback@brinehall.example?subject=Brinehall%20Feedback_id_me&body=Your%20feedback%20here:"));
}

TEST_F(SettingsTest, TheAccountsPictureIsFetchedOnlyForASignedInPlayer) {
    // The unusual size of 100 by 100 is how the test recognises this picture on the frame later.
    platform::SavePng(platform::Bitmap(100, 100), dataFolder / "me.png");
    platform::SaveJsonFile(dataFolder / "settings.json", platform::Settings{.accountPicture = "me.png"});
    Restart();
    // The guest has to come first. After the signed-in pass the downloaded file would already
    // exist, and the check that a guest fetches nothing would fail.
    for (const LoginType type : {LoginType::Guest, LoginType::Social}) {
        SetLoginType(type);
        const Node& frame = AddProfilePic(root->AddCanvas("Hud"));
        Run(0.5f);
        const bool showsPicture = frame.Children().back()->Get<Image>()->GetSprite()->Size() == Vec2{100, 100};
        EXPECT_EQ(showsPicture, type == LoginType::Social);
        EXPECT_EQ(platform::FileExists(DatabaseController::ProfilePicturePath()), type == LoginType::Social);
    }
}

}  // namespace
}  // namespace game
