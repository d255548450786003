#include "game/account/DatabaseController.h"
#include "game/account/ProfilePicController.h"
#include "game/frame/AudioController.h"
#include "game/frame/UIController.h"
#include "game/menu/panels/FeedbackController.h"
#include "game/settings/RateUsController.h"
#include "game/settings/SandwichPanelController.h"
#include "game/settings/SettingPanelController.h"
#include "platform/Settings.h"
#include "platform/files/JsonFile.h"
#include "platform/media/Bitmap.h"
#include "platform/outside/Device.h"
#include "support/GameFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

struct RecordingDevice : platform::Device {
    const platform::DeviceInfo& Info() override { return info; }
    bool OpenLink(const std::string& link) override { return !links.emplace_back(link).empty(); }
    void Vibrate() override {}

    platform::DeviceInfo info{.uniqueId = "dev1", .model = "A&B Phone", .appVersion = "1.2.3"};
    std::vector<std::string> links;
};

class SettingsTest : public support::GameFixture {
protected:
    SettingsTest() { services->Replace<platform::Device>(device); }
    ~SettingsTest() override { app.reset(); }

    void Back() {
        UIController::GoBack(UIController::Place::Menu, [] {});
        Run(0.5f);
    }

    RecordingDevice device;
};

TEST_F(SettingsTest, SwitchesAndLanguageLastAndTheBackKeyClosesOnePanelAtATime) {
    AddSideMenu(root->AddCanvas("Hud"));
    TapNode("Sandwich");
    TapNode("Settings");
    EXPECT_FALSE(FindNode("CheatRuby"));
    TapNode("Music");
    TapNode("Language");
    TapNode("German");
    Back();
    TapNode("Login");
    Back();
    EXPECT_FALSE(FindNode("AccountPanel"));
    EXPECT_EQ(UIController::GetCurrentUi(), UIType::SettingPanel);
    Back();
    EXPECT_EQ(UIController::StackLenght(), 0);

    Restart();
    EXPECT_FALSE(AudioController::Music());
    EXPECT_TRUE(AudioController::SFX());
    EXPECT_EQ(Localization::Current().code, "DE");
}

TEST_F(SettingsTest, TheMailLinkEscapesWhatGoesIntoIt) {
    Data().SaveUserID("me&cc=x");
    SettingPanelController::Show();
    TapNode("ContactUs");
    EXPECT_THAT(device.links, ElementsAre("mailto:feedback@brinehall.invalid?subject=Brinehall%20Feedback_id_"
                                          "me%26cc%3Dx_dev1_A%26B%20Phone_1.2.3_f1&body=Your%20feedback%20here:"));
}

TEST_F(SettingsTest, AListedDeviceGetsTheTestersButtons) {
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
        const Ref<RateUsController> rating = Find<RateUsController>();
        EXPECT_FALSE(FindNode("Continue"));
        TapNode(fmt::format("Star{}", stars));
        TapNode("Continue");
        EXPECT_EQ(Prefs().GetInt("rating"), stars);
        EXPECT_EQ(device.links.size(), stars == 5 ? 1u : 0u);
        EXPECT_FALSE(FindNode("RatePanel"));
        if (stars < 5) {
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
    feedback->OnClickSendEmail();
    feedback->OnClickSendEmail();
    Step();
    EXPECT_FALSE(feedback);
    EXPECT_EQ(UIController::StackLenght(), 0);
    EXPECT_THAT(
        device.links,
        ElementsAre(
            "mailto:feedback@brinehall.invalid?subject=Brinehall%20Feedback_id_me&body=Your%20feedback%20here:"));
}

TEST_F(SettingsTest, TheAccountsPictureIsFetchedOnlyForASignedInPlayer) {
    platform::SavePng(platform::Bitmap(100, 100), dataFolder / "me.png");
    platform::SaveJsonFile(dataFolder / "settings.json", platform::Settings{.accountPicture = "me.png"});
    Restart();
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
