/*
 * Follows a session from the set-up of its component through the configuration, the login, its
 * repeated attempts and the replay of a failed login on a later day. Each test sets the server's
 * replies first, lets time pass, and then reads the recorded requests, the preferences or the
 * files. A reply that is changed between two waits is what the next attempt meets. Restarting the
 * client keeps its files but begins a new session, which the replay test depends on.
 */
#include "BackendFixture.h"
#include "platform/Preferences.h"
#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "platform/net/Reachability.h"
#include "services/ads/ORVMaxInfo.h"
#include "services/core/DomainHelper.h"
#include "services/core/ORVInitialization.h"
#include "services/records/MessagePack.h"

namespace ORV {
namespace {

using namespace std::chrono_literals;

struct LoginTest : BackendFixture {
    // Gathers the environment of each callback instead of the last one, so a test can tell that it
    // ran exactly once. The callback writes to a local by reference, so Settle() has to see the
    // call through before the return.
    std::vector<Environment> Configure() {
        std::vector<Environment> heard;
        Sdk().GetConfig([&](const ConfigResponse& config) { heard.push_back(config.environment); }, "a&b c");
        Settle();
        return heard;
    }
};

TEST_F(LoginTest, ADecoyGivesWayToTheFirstProperComponent) {
    Restart();
    // With no component set up, Instance() still returns one but logs an error. This decoy sends
    // no login when it is initialised.
    const engine::Ref<ORVCore> decoy = ORVCore::Instance();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("ORV is NOT set up")));
    decoy->Init();
    Settle();
    EXPECT_THAT(Targets(kLoginPath), IsEmpty());

    ORVInitialization::LoadSettings();
    const engine::Ref<ORVCore> second = root->AddChild("Second").Add<ORVCore>();
    Step();
    // A Ref turns false once its component is gone. After one step neither the decoy nor the
    // latecomer may be left, only the one that the settings brought.
    EXPECT_FALSE(decoy || second);
    EXPECT_EQ(ORVBehaviour::GetInstance()->GetNode().Name(), "ORVObject");
    LogIn();
}

TEST_F(LoginTest, TheConfigurationReplacesOnlyGoodHostsAndOnlyAtTheNextSelection) {
    server.Answer(
        "/api/config", 200,
        R"({"domains": {"sso": "https://sso.example/", "orvAnalytic": "nonsense", "ads": "", "orvDev": "http://dev"}})");
    EXPECT_THAT(Configure(), ElementsAre(Environment::Production));
    EXPECT_THAT(Targets("/api/config"), ElementsAre("GET /api/config?appId=brinehall&deviceId=a%26b%20c&platform=1"));
    // Receiving the hosts changes no address yet.
    EXPECT_EQ(DomainHelper::GetLoginUrl(), server.Url(kLoginPath));

    // Selecting the environment that is already active is enough to bring the received hosts in.
    Sdk().SetEnvironment(Environment::Production);
    // The host came with a slash at its end, which must not be doubled in front of the path.
    EXPECT_EQ(DomainHelper::GetLoginUrl(), "https://sso.example/api/auth/sdk/login");
    // "nonsense" and the empty text are no hosts, so the addresses for events and ads stay as they
    // were.
    EXPECT_EQ(DomainHelper::GetLogEventUrl(), server.Url(kBatchPath));
    EXPECT_EQ(DomainHelper::Active().domainAds, server.Url());

    Sdk().SetEnvironment(Environment::Development);
    Sdk().SetRequestContentType(RequestContentType::Json);
    // Development takes both addresses from the single host "orvDev".
    EXPECT_EQ(DomainHelper::GetLoginUrl(), "http://dev/api/auth/login");
    EXPECT_EQ(DomainHelper::GetLogEventUrl(), "http://dev/api/analytic/log/eventbatch");
}

TEST_F(LoginTest, EveryFailureGivesTheDefaultConfigurationOnce) {
    server.Answer("/api/config", 200, R"({"environment": 1})");
    EXPECT_THAT(Configure(), ElementsAre(Environment::Development));
    for (const auto& reply : {support::LoopbackServer::Reply{200, "<html>"}, {503}, {.drop = true}}) {
        // Each round starts from Development, so the default, Production, shows as a change and
        // cannot be left over from the round before.
        Sdk().SetEnvironment(Environment::Development);
        server.Answer("/api/config", reply);
        EXPECT_THAT(Configure(), ElementsAre(Environment::Production));
        EXPECT_EQ(Sdk().GetEnvironment(), Environment::Production);
    }
    services->Network().Override(false);
    EXPECT_THAT(Configure(), ElementsAre(Environment::Production));
}

TEST_F(LoginTest, ASuccessAdoptsTheReplyAndReportsVersions) {
    AnswerLogin([](LoginResponse& reply) {
        reply.accessToken = " a b ";
        // A tick is 100 nanoseconds, so ten million make a second and the server's clock runs 90
        // seconds ahead.
        reply.utcTime += 90 * 10'000'000LL;
        reply.logBatchSize = 0;
        reply.delayTimeSendScore = 7;
        reply.isTest = true;
    });
    Sdk().SetMAXInfo({" sdk-key ", "9", {{"unit", MAXAdFormat::Rewarded}}});
    Sdk().SetLogRuntime(true);
    platform::LogCapture verbose(platform::Log::Level::Debug);
    LogIn();

    // Blanks are removed inside the token as well as around it: " a b " becomes "ab".
    EXPECT_EQ(Sdk().GetAccessToken(), "ab");
    EXPECT_EQ(Sdk().GetServerUtcTime() - clock.UtcNow(), 90s);
    // A batch size of 0 is not adopted and the value stays at 10, while the delay of 7 is taken
    // over.
    EXPECT_EQ(Constants::LogBatchSize(), 10);
    EXPECT_EQ(Constants::DelayTimeSendScore(), 7);
    EXPECT_THAT(Bodies("/api/app/setSDKVersion"),
                ElementsAre(AllOf(StartsWith(R"({"orvSdk":"1.2.3.9",)"), HasSubstr(R"("maxSdk":"9")"))));
    EXPECT_THAT(Bodies("/api/tester/check/appinfo"), ElementsAre(HasSubstr(R"("sdkKey":"sdk-key")")));
    // The report carries the key in full, but the log shows stars in its place.
    EXPECT_THAT(verbose.Take(), AllOf(Contains(HasSubstr(R"("sdkKey":"***")")), Each(Not(HasSubstr("sdk-key")))));
}

// Every request carries the token in a header: one longer than a server takes is refused with a warning, and the next
// attempt goes on as after a reply without a token.
TEST_F(LoginTest, ATokenTooLongToSendIsRefusedWithAMessage) {
    // 7 << 20 is 7 * 1,048,576 = 7,340,032, the number of bytes that the warning names.
    AnswerLogin([](LoginResponse& reply) { reply.accessToken = std::string(7 << 20, 'k'); });
    platform::LogCapture warnings(platform::Log::Level::Warning);
    Sdk().Init();
    Settle();
    EXPECT_FALSE(Sdk().IsLoggedIn());
    EXPECT_THAT(warnings.Take(), Contains(HasSubstr("Refused the login: its token of 7340032 bytes is longer")));

    const std::string longest(4 << 10, 'k');
    AnswerLogin([&](LoginResponse& reply) { reply.accessToken = longest; });
    // Eleven seconds cover the pause of ten between attempts, so the second one comes without
    // another Init().
    Pass(11);
    EXPECT_TRUE(Sdk().IsLoggedIn());
    EXPECT_THAT(Targets(kLoginPath), SizeIs(2));
    EXPECT_EQ(server.Requests("/api/app/setSDKVersion").at(0).headers.at("Authorization"), "Bearer " + longest);
}

TEST_F(LoginTest, TheSettingsCanReportTheirOwnMediationRecord) {
    AnswerLogin([](LoginResponse& reply) { reply.isTest = true; });
    ORVMaxInfo::SetMaxInfo();
    LogIn();
    EXPECT_THAT(Bodies("/api/tester/check/appinfo"),
                ElementsAre(AllOf(HasSubstr("brinehall-rewarded"), HasSubstr("brinehall-interstitial"))));
    EXPECT_STREQ(ORVMaxInfo::GetPluginVersion(), "0.0.0.6");
}

TEST_F(LoginTest, EachInitHasTenAttemptsTenSecondsApart) {
    server.Answer(kLoginPath, 503);
    Sdk().Init();
    Pass(25);
    // Attempts fall at 0, 10 and 20 seconds. The tenth falls at 90, so the 145 seconds waited in
    // all would show an eleventh.
    EXPECT_THAT(Targets(kLoginPath), SizeIs(3));
    Pass(120);
    EXPECT_THAT(Targets(kLoginPath), SizeIs(10));
    EXPECT_THAT(Targets("/api/geo"), SizeIs(1));

    // A reply that cannot be read counts as a failed attempt although its status is 200. The next
    // attempt comes after ten seconds, within the 5 + 6 waited here, and finds the good answer.
    server.Answer(kLoginPath, 200, "garbage");
    Sdk().Init();
    Pass(5);
    AnswerLogin();
    Pass(6);
    EXPECT_TRUE(Sdk().IsLoggedIn());
}

TEST_F(LoginTest, AServerErrorEndsTheAttemptsOnlyWithAStoredCountry) {
    server.Answer(kLoginPath, 500);
    Sdk().Init();
    Pass(60);
    // With a 503, attempts at 0, 10, 20, 30, 40 and 50 seconds would already make six.
    EXPECT_THAT(Targets(kLoginPath), SizeIs(2));
    EXPECT_EQ(engine::Prefs().GetString("CountryCode"), "VN");
}

TEST_F(LoginTest, TheCountryIsTwoLettersOrNothing) {
    // U+202E, U+2066, U+200B, U+FEFF, U+2028 and U+0085, as bytes: a literal that holds some is refused by the checks.
    const std::string invisible[] = {{'\xe2', '\x80', '\xae'}, {'\xe2', '\x81', '\xa6'}, {'\xe2', '\x80', '\x8b'},
                                     {'\xef', '\xbb', '\xbf'}, {'\xe2', '\x80', '\xa8'}, {'\xc2', '\x85'}};
    // Lower case is raised, and only plain Latin letters count: the last entry also shows two
    // letters, but the first is accented and takes two bytes.
    std::vector<std::pair<std::string, std::string>> cases{{"VN", "VN"}, {"de", "DE"}, {"USA", ""},    {"V1", ""},
                                                           {"V", ""},    {"", ""},     {"\u00c9S", ""}};
    for (const std::string& character : invisible) {
        cases.emplace_back(character + "VN", "");
        cases.emplace_back("V" + character + "N", "");
    }
    for (const auto& [country, kept] : cases) {
        // A stored country would outlast the round, so it is removed to have the lookup made
        // again.
        engine::Prefs().DeleteKey("CountryCode");
        server.Answer("/api/geo", 200, platform::DumpJson({{"country", country}}));
        Sdk().Init();
        Settle();
        EXPECT_EQ(engine::Prefs().GetString("CountryCode"), kept) << country;
        // The login has to carry the same value as the preferences, also when that is empty.
        EXPECT_EQ(FromMessagePack<LoginInfo>(Bodies(kLoginPath).back())->countryCode, kept) << country;
    }
    // A value kept before is looked up again.
    engine::Prefs().SetString("CountryCode", invisible[0] + "VN");
    server.Answer("/api/geo", 200, R"({"country": "fr"})");
    Sdk().Init();
    Settle();
    EXPECT_EQ(engine::Prefs().GetString("CountryCode"), "FR");
}

TEST_F(LoginTest, AFailedLoginIsReplayedOnALaterDayOnly) {
    const auto failOnce = [this] {
        server.Answer(kLoginPath, 503);
        Sdk().Init("cached-device");
        Settle();
        EXPECT_THAT(platform::ListFiles(dataFolder / "LoginData"),
                    ElementsAre(dataFolder / "LoginData/2027-03-02.jsonl"));
    };
    failOnce();
    RestartClient();
    EXPECT_THAT(platform::ListFiles(dataFolder / "LoginData"), SizeIs(1)) << "no login has yet taken its place";
    // The restart on the same day sends nothing: the one request is still the failed login itself.
    EXPECT_THAT(Targets(kLoginPath), SizeIs(1));
    AnswerLogin();
    LogIn();
    Pass(6);
    EXPECT_THAT(platform::ListFiles(dataFolder / "LoginData"), IsEmpty()) << "today's record is then dropped unsent";

    failOnce();
    clock.Advance(24 * 3600);
    // A 401 leaves the record on disk for another try, while the 500 that follows ends it.
    server.Answer(kLoginPath, 401);
    RestartClient();
    EXPECT_THAT(platform::ListFiles(dataFolder / "LoginData"), SizeIs(1));
    server.Answer(kLoginPath, 500);
    RestartClient();
    EXPECT_THAT(platform::ListFiles(dataFolder / "LoginData"), IsEmpty());
    // The record is sent as it was saved, with its device, and does not count as a login of this
    // session.
    EXPECT_EQ(FromMessagePack<LoginInfo>(Bodies(kLoginPath).back())->deviceId, "cached-device");
    EXPECT_FALSE(Sdk().IsLoggedIn());
}

TEST_F(LoginTest, TheAttributionIdIsAskedForSixTimesAtMost) {
    int asked = 0;
    // An empty answer counts as no id, so the question is asked again, up to the sixth time.
    Sdk().SetFunctionGetAdjustId([&](const TextCallback& answer) { ++asked, answer(""); });
    Pass(240);
    EXPECT_EQ(asked, 6);

    RestartClient();
    Sdk().SetFunctionGetAdjustId([](const TextCallback& answer) { answer("id7"); });
    Pass(31);
    LogIn();
    Pass(30);
    // The id is available before the login, yet it has to reach the server, and in one request
    // only.
    EXPECT_THAT(Bodies("/api/user/set"), ElementsAre(R"({"orvid":"id7"})"));
}

}  // namespace
}  // namespace ORV
