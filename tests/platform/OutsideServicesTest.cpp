#include <gmock/gmock.h>

#include <random>

#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/desktop/AnalyticsJournal.h"
#include "platform/desktop/CardAdMediation.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/net/Reachability.h"
#include "platform/net/Url.h"
#include "platform/outside/Accounts.h"
#include "platform/outside/CloudDatabase.h"
#include "platform/outside/Device.h"
#include "platform/outside/Notifications.h"
#include "platform/outside/RemoteConfig.h"
#include "support/ExpectNoErrors.h"

namespace platform {
namespace {

using namespace testing;
using namespace std::string_literals;

struct OutsideServicesTest : Test {
    OutsideServicesTest() { Restart(); }

    void Restart() {
        services.reset();
        services.emplace(Services::Options{.dataFolder = folder.Path(), .clock = &clock, .headless = true});
    }

    CloudDatabase::Snapshot ReadCloud(const std::string& userId) {
        std::optional<CloudDatabase::Snapshot> answer;
        services->Cloud().Read(userId, [&](auto snapshot) { answer = snapshot; });
        EXPECT_FALSE(answer) << "answers come on a later frame";
        services->Poll();
        return answer.value();
    }

    support::ExpectNoErrors errors;
    TempFolder folder;
    SimulatedClock clock;
    std::optional<Services> services;
};

TEST_F(OutsideServicesTest, SettingsChooseHostsAndSurviveBadValues) {
    EXPECT_EQ(services->Settings().Host("ads"), "https://ads.brinehall.invalid");
    WriteFile(folder / "settings.json",
              R"({"backend": "http://a/", "hosts": {"ads": "https://b", "sso": "c"}, "network": "off"})");
    Restart();
    EXPECT_EQ(services->Settings().Host("ads"), "https://b");
    EXPECT_EQ(services->Settings().Host("sso"), "http://a");
    EXPECT_FALSE(services->Network().IsReachable());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("sso")));

    WriteFile(folder / "settings.json", R"({"backend": 5})");
    Restart();
    EXPECT_TRUE(services->Network().IsReachable());
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("settings.json.damaged"), HasSubstr("backend"))));

    // Cut off inside a token: where it stops is named, and nothing of what it holds is quoted.
    WriteFile(folder / "settings.json", "{\n  \"tokens\": {\"campaignAppKey\": \"CampKey/S3cr3t+7781");
    Restart();
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("settings.json.damaged-2"), HasSubstr("line 2, column 52"),
                                                 Not(HasSubstr("S3cr3t")), Not(HasSubstr("CampKey")))));
}

TEST_F(OutsideServicesTest, RemoteValuesApplyOnceActivated) {
    WriteFile(folder / "remote_config.json", R"({"text": "1", "record": {"type": 2}})");
    RemoteConfig& config = services->RemoteConfig();
    config.SetDefaults({{"text", "0"}});
    config.Fetch([](bool fetched) { EXPECT_TRUE(fetched); });
    services->Poll();
    EXPECT_EQ(config.GetString("text"), "0");
    config.Activate();
    EXPECT_THAT(config.AllValues(), ElementsAre(Pair("record", R"({"type":2})"), Pair("text", "1")));
}

TEST_F(OutsideServicesTest, TheSignedInUserFindsTheCloudCopyInALaterRun) {
    Accounts& accounts = services->Accounts();
    accounts.SignIn("forged", [](auto outcome) { EXPECT_EQ(outcome, Accounts::Outcome::Failed); });
    accounts.LogIn([&](auto token) { accounts.SignIn(token.value(), [](auto) {}); });
    services->Poll();
    services->Poll();
    const std::string user = accounts.UserId();
    EXPECT_THAT(ReadCloud(user), FieldsAre(false, std::nullopt));
    services->Cloud().Write(user, "{}", {});

    Restart();
    EXPECT_EQ(services->Accounts().UserId(), user);
    EXPECT_THAT(ReadCloud(user), FieldsAre(false, "{}"));
    EXPECT_TRUE(ReadCloud("../prefs").failed);
    // A copy too large to be a save is refused unread, and kept.
    const auto copy = folder / "cloud" / (user + ".json");
    std::filesystem::resize_file(copy, std::uintmax_t{200} << 20);
    EXPECT_THAT(ReadCloud(user), FieldsAre(true, std::nullopt));
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr(user + ".json"), HasSubstr("too large"))));
    EXPECT_EQ(std::filesystem::file_size(copy), std::uintmax_t{200} << 20);
    services->Cloud().Remove(user, {});
    EXPECT_THAT(ReadCloud(user), FieldsAre(false, std::nullopt));
    services->Network().Override(false);
    EXPECT_TRUE(ReadCloud(user).failed);
}

TEST_F(OutsideServicesTest, AdsRaiseTheirEventsInOrder) {
    using enum AdEvent::Kind;
    using Outcome = CardAdMediation::Outcome;
    const std::pair<Outcome, std::vector<AdEvent::Kind>> cases[] = {
        {Outcome::Card, {Loaded, Displayed, RevenuePaid, Hidden}},
        {Outcome::Reward, {Loaded, Displayed, ReceivedReward, RevenuePaid, Hidden}},
        {Outcome::Skip, {Loaded, Displayed, RevenuePaid, Hidden}},
        {Outcome::Fail, {Loaded, DisplayFailed}},
        {Outcome::None, {LoadFailed, DisplayFailed}},
    };
    CardAdMediation& ads = services->AdCards();
    ads.SetPresenter([](AdFormat, auto closed) {
        closed(false);
        closed(true);  // Too late for the reward.
    });
    for (const auto& [outcome, expected] : cases) {
        std::vector<AdEvent::Kind> heard;
        const auto subscription = ads.Subscribe([&](const AdEvent& event) { heard.push_back(event.kind); });
        ads.ForceOutcome(outcome);
        ads.Load(AdFormat::Rewarded, "unit");
        services->Poll();
        ads.Show(AdFormat::Rewarded, "unit");
        services->Poll();
        EXPECT_EQ(heard, expected) << static_cast<int>(outcome);
        EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "unit"));
    }
}

TEST_F(OutsideServicesTest, TheJournalIsRotatedAtItsLimit) {
    ASSERT_TRUE(clock.Set("1970-01-01T01:01:00+01:00"));
    services->Analytics().LogEvent("win", {{"level", "1_1"}, {"gold", 5}});
    services->Flush();
    EXPECT_EQ(ReadFile(folder / "analytics.jsonl"), R"({"event":"win","parameters":{"level":"1_1","gold":5},"time":60})"
                                                    "\n");

    for (int i = 0; i < 30; ++i) services->Analytics().SetUserProperty("big", std::string(100'000, 'x'));
    services->Flush();
    for (const char* name : {"analytics.jsonl", "analytics.jsonl.1"}) {
        EXPECT_LE(file_size(folder / name), AnalyticsJournal::kFileLimit);
    }

    // A full journal that cannot be rotated is added to no more: what it would take waits, as on a full disk.
    const std::string before = ReadFile(folder / "analytics.jsonl").value();
    ASSERT_TRUE(std::filesystem::remove(folder / "analytics.jsonl.1"));
    ASSERT_TRUE(WriteFile(folder / "analytics.jsonl.1/in the way", ""));
    services->Analytics().SetUserProperty("last", std::string(AnalyticsJournal::kFileLimit - before.size() + 1, 'y'));
    services->Flush();
    EXPECT_EQ(ReadFile(folder / "analytics.jsonl"), before);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("analytics.jsonl.1")));
    std::filesystem::remove_all(folder / "analytics.jsonl.1");
    services->Flush();
    EXPECT_EQ(ReadFile(folder / "analytics.jsonl.1"), before);
    EXPECT_THAT(ReadFile(folder / "analytics.jsonl"), Optional(StartsWith(R"({"property":"last")")));
}

TEST_F(OutsideServicesTest, TheJournalKeepsWhatAFullDiskRefusedUntilThereIsRoom) {
    {
        const WriteFault fault(WriteStep::Write, ENOSPC);
        services->Analytics().LogEvent("first", {});
        services->Flush();
        services->Analytics().LogEvent("second", {});
        services->Flush();
        EXPECT_FALSE(FileExists(folder / "analytics.jsonl"));
    }
    services->Flush();
    EXPECT_EQ(ReadFile(folder / "analytics.jsonl"), R"({"event":"first","parameters":{},"time":1803981600})"
                                                    "\n"
                                                    R"({"event":"second","parameters":{},"time":1803981600})"
                                                    "\n");
}

TEST_F(OutsideServicesTest, NotificationsAndTheDeviceIdOutliveTheRun) {
    const std::string id = services->Device().Info().uniqueId;
    for (const int number : {1, 1, 2}) services->Notifications().Schedule({.id = number});
    services->Notifications().Cancel(2);
    Restart();
    EXPECT_THAT(services->Notifications().Scheduled(), AllOf(SizeIs(2), Each(Field(&Notification::id, 1))));
    EXPECT_EQ(services->Device().Info().uniqueId, id);
}

TEST_F(OutsideServicesTest, DamagedIdsAreKeptAsideAndReported) {
    constexpr auto kHugeFile = std::uintmax_t{200} << 20;
    const std::string aGoodUser(28, 'a');
    const std::pair<std::string, std::string> deviceIds[] = {
        {"0123456789abcdef0123456789ABCDEF", "0123456789abcdef0123456789ABCDEF"},
        {"0123456789abcdef", ""},
        {"0123456789abcdef0123456789abcdef0", ""},
        {"g123456789abcdef0123456789abcdef", ""},
    };
    for (const auto& [stored, kept] : deviceIds) {
        WriteFile(folder / "device_id", stored);
        Restart();
        const std::string id = services->Device().Info().uniqueId;
        EXPECT_THAT(id, MatchesRegex("[0-9a-fA-F]{32}")) << stored;
        if (!kept.empty()) {
            EXPECT_EQ(id, kept);
            continue;
        }
        EXPECT_EQ(ReadFile(folder / "device_id"), id) << "the new id is kept for the next run";
        EXPECT_EQ(ReadFile(folder / "device_id.damaged"), stored);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("device_id is damaged")));
        std::filesystem::remove(folder / "device_id.damaged");
    }

    for (const std::string& stored : {std::string(), "../prefs"s, "a b"s, std::string(129, 'a')}) {
        WriteFile(folder / "user_id", stored);
        Restart();
        EXPECT_EQ(services->Accounts().UserId(), "") << stored;
        EXPECT_EQ(ReadFile(folder / "user_id.damaged"), stored);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("user_id"))) << stored;
        std::filesystem::remove(folder / "user_id.damaged");
    }
    WriteFile(folder / "user_id", "");
    std::filesystem::resize_file(folder / "user_id", kHugeFile);  // Sparse: it takes no room on the disk.
    Restart();
    EXPECT_EQ(services->Accounts().UserId(), "");
    EXPECT_EQ(file_size(folder / "user_id.damaged"), kHugeFile);
    EXPECT_THAT(errors.Take(), ElementsAre(AllOf(HasSubstr("user_id"), HasSubstr("too large"))));

    WriteFile(folder / "user_id", aGoodUser);
    Restart();
    EXPECT_EQ(services->Accounts().UserId(), aGoodUser);
}

TEST_F(OutsideServicesTest, ALargeOrMangledRemoteConfigurationSaysWhatIsWrong) {
    std::mt19937 random(7);
    std::string noise(std::size_t{1} << 20, '\0');
    std::ranges::generate(noise, [&random] { return static_cast<char>(random()); });
    const auto file = folder / "remote_config.json";
    const auto fetch = [this] {
        services->RemoteConfig().Fetch([](bool fetched) { EXPECT_FALSE(fetched); });
        services->Poll();
        return errors.Take();
    };

    WriteFile(file, noise);
    EXPECT_THAT(fetch(), ElementsAre(AllOf(HasSubstr("remote_config.json"), HasSubstr("not JSON"))));
    EXPECT_EQ(ReadFile(folder / "remote_config.json.damaged"), noise);

    WriteFile(file, noise);
    std::filesystem::resize_file(file, std::uintmax_t{200} << 20);
    EXPECT_THAT(fetch(), ElementsAre(AllOf(HasSubstr("remote_config.json"), HasSubstr("too large"))));
    EXPECT_TRUE(FileExists(folder / "remote_config.json.damaged-2"));
}

TEST_F(OutsideServicesTest, OnlyWebMailAndStoreLinksOpenAndTheFilesThatTheGameShips) {
    for (const char* link : {"https://example.com/a", "mailto:a@example.com?subject=Hi", "market://details?id=a"}) {
        EXPECT_TRUE(services->Device().OpenLink(link)) << link;
    }
    for (const char* link : {"", "file:///bin/sh", "/bin/sh", "--help", "javascript:a()", "mailto:a\nb"}) {
        EXPECT_FALSE(services->Device().OpenLink(link)) << link;
    }

    const TempFolder shipped;
    const std::filesystem::path page = shipped.Path() / "text" / "a page.html";
    std::filesystem::create_directories(page.parent_path());
    WriteFile(page, "<p>kept here</p>");
    WriteFile(folder.Path() / "outside.html", "<p>not ours</p>");
    std::filesystem::create_symlink(folder.Path() / "outside.html", shipped.Path() / "text" / "link.html");
    services.reset();
    services.emplace(Services::Options{
        .dataFolder = folder.Path(), .assetFolder = shipped.Path(), .clock = &clock, .headless = true});
    EXPECT_TRUE(services->Device().OpenLink(FileUrl(page)));
    EXPECT_EQ(FileUrl(page).substr(FileUrl(page).rfind('/')), "/a%20page.html");
    const std::string outside = FileUrl(folder.Path() / "outside.html");
    const std::string climbs = FileUrl(shipped.Path() / "text") + "/%2E%2E/%2E%2E/" +
                               EscapeUrl(folder.Path().filename().string()) + "/outside.html";
    for (const std::string& link :
         {outside, climbs, FileUrl(shipped.Path() / "text" / "link.html"), FileUrl(shipped.Path() / "text"),
          FileUrl(shipped.Path() / "missing.html"), FileUrl(page) + "%",
          FileUrl(page).replace(FileUrl(page).rfind("%20"), 3, "%0A"), "file://" + FileUrl(page).substr(7 + 1)}) {
        EXPECT_FALSE(services->Device().OpenLink(link)) << link;
    }
}

}  // namespace
}  // namespace platform
